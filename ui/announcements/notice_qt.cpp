// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcements/notice.h"

#include "ui/announcements/held_back_shows.h"

#include <QAccessible>

namespace addizione::ui::detail {

// A screen reader says a speaking label as a notification that comes into
// view: Qt's own shows of these labels are held back (held_back_shows.h), and
// this one goes past the hold once the handler that changed the label has run.
void noticeToScreenReaders(QObject& label, const QString&, bool)
{
    QAccessibleEvent alert(&label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent hide(&label, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hide);
    showPastTheHold(label);
}

}  // namespace addizione::ui::detail
