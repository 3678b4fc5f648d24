// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAccessible>
#include <QLabel>

namespace addizione::ui::detail {

void nameAfterCaption(QWidget& control, const QString& caption, const QString& description)
{
    if (description.isEmpty())
        return;
    // An empty accessible name lets Qt say the caption itself, as it changes.
    control.setAccessibleName(caption.trimmed().isEmpty() ? description : QString());
}

void announce(QLabel& label)
{
    if (!label.isVisible() || label.text().trimmed().isEmpty())
        return;
    // QLabel has reported its new text as a change of name, which is what
    // screen readers on Linux hear; the alert reaches those elsewhere.
    QAccessibleEvent alert(&label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace addizione::ui::detail
