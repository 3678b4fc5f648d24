// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcements/accessibility.h"

#include "ui/announcements/held_back_shows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace addizione::ui::detail {

namespace {

// The label carries what it says, as the window was built.
constexpr char speaksProperty[] = "addizione-speaks";

// An accessibility event built from an interface carries no object.
bool speaks(const QObject* object) { return object && speaksOf(*object) != Speaks::No; }

// A label that speaks to the pupil is a notification: a screen reader says it
// as it comes into view, without the pupil moving there.
class SpeakingLabel final : public QAccessibleWidget {
public:
    explicit SpeakingLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* speakingLabels(const QString&, QObject* object)
{
    return speaks(object) ? new SpeakingLabel(static_cast<QLabel*>(object)) : nullptr;
}

}  // namespace

namespace {
// Qt's factories and update handler serve the whole process.
bool& installed()
{
    static bool once = false;
    return once;
}
}  // namespace

void installSpeakingLabels()
{
    if (installed())
        return;
    QAccessible::installFactory(speakingLabels);
    holdBackShows(speaks);
    installed() = true;
}

bool speakingLabelsInstalled() { return installed(); }

void setSpeaks(QLabel& label, Speaks says) { label.setProperty(speaksProperty, int(says)); }

Speaks speaksOf(const QObject& object)
{
    if (!qobject_cast<const QLabel*>(&object))
        return Speaks::No;
    return Speaks(object.property(speaksProperty).toInt());
}

namespace {
// The control carries its description, for the adapters that rename it as
// its caption changes.
constexpr char descriptionProperty[] = "addizione-description";

QString captionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    return {};  // a box's text is its value, not its name; a marker has none
}
}  // namespace

void describe(QWidget& control, const QString& description)
{
    control.setProperty(descriptionProperty, description);
    nameAfterCaption(control, captionOf(control));
}

void nameAfterCaption(QWidget& control, const QString& caption)
{
    const QString description = control.property(descriptionProperty).toString();
    if (description.isEmpty())
        return;
    // An empty accessible name lets Qt say the caption itself, as it changes.
    control.setAccessibleName(caption.trimmed().isEmpty() ? description : QString());
}

}  // namespace addizione::ui::detail
