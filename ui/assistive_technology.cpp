// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/assistive_technology.h"

#include "ui/announcements/held_back_shows.h"

#include <QAccessible>

namespace addizione::ui {

// A screen reader says a speaking label as a notification that comes into
// view: Qt's own shows of these labels are held back (ui/announcements/held_back_shows.h), and
// this one goes past the hold once the handler that changed the label has run.
void tellAssistiveTechnology(std::span<const said::SaidToThePupil> labels)
{
    for (const said::SaidToThePupil& label : labels) {
        if (label.text.isEmpty())
            continue;
        QAccessibleEvent alert(label.label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        QAccessibleEvent hide(label.label, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hide);
        detail::showPastTheHold(*label.label);
    }
}

}  // namespace addizione::ui
