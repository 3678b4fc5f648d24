#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>
#include <array>

namespace addizione::ui::detail {

namespace {

struct Description {
    std::string_view control;
    std::string_view text;  // UTF-8
};

// The controls a pupil reaches that show no caption of their own (the boxes,
// whose text is their value, and the marker pictures), or none until a
// language is chosen. In English: before the choice no language is known.
// clang-format off
constexpr auto descriptions = std::to_array<Description>({
    {"Text1",       "First addend"},
    {"Text2",       "Second addend"},
    {"Text3",       "Result"},
    {"Picture1(0)", "Next box: first addend"},
    {"Picture1(1)", "Next box: second addend"},
    {"Picture1(2)", "Next box: result"},
    {"pulisci",     "Clean"},
    {"controlla",   "Check"},
    {"esegui",      "Execute"},
    {"Azzera",      "Reset"},
    {"sceltamia",   "I choose the numbers"},
    {"computer",    "The computer chooses the numbers"},
    {"Option1",     "Within 10"},
    {"Option2",     "Within 20"},
    {"Option3",     "Within 100"},
    {"Option4",     "Within 1000"},
    {"Frame1",      "Range"},
    {"Frame2",      "Choice"},
    {"Frame3",      "Language"},
});

// The labels that speak to the pupil: the prompts beside the boxes, the praise
// and the message label with its verdicts and the sum.
constexpr auto speakers = std::to_array<std::string_view>({
    "primoaddendo", "secondoaddendo", "risultato", "messGiusto", "messaggio", "domande", "errori",
});
// clang-format on

QString descriptionOf(const QWidget& control)
{
    const QByteArray name = control.objectName().toUtf8();
    const auto row = std::ranges::find(descriptions, std::string_view(name.constData(), std::size_t(name.size())),
                                       &Description::control);
    return row == descriptions.end() ? QString() : QString::fromUtf8(row->text.data(), qsizetype(row->text.size()));
}

bool speaks(const QObject* object)
{
    const auto* label = qobject_cast<const QLabel*>(object);
    if (!label)
        return false;
    const QByteArray name = label->objectName().toUtf8();
    return std::ranges::find(speakers, std::string_view(name.constData(), std::size_t(name.size()))) != speakers.end();
}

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

// Qt reports a label coming into view at once, even one that the same handler
// hides again or writes over a moment later (the result prompt, on every
// language choice). For the speaking labels those reports are held back, and
// announce() makes its own once the handler has run. Qt takes the handler as
// a plain function, so what it needs is kept here, for the one program.
QAccessible::UpdateHandler otherHandler = nullptr;
bool announcing = false;

void holdBackShows(QAccessibleEvent* event);

void passOn(QAccessibleEvent* event)
{
    if (otherHandler) {
        otherHandler(event);
        return;
    }
    // Qt's own way to the platform's bridge, for this one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(holdBackShows);
}

void holdBackShows(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ObjectShow && !announcing && speaks(event->object()))
        return;
    passOn(event);
}

}  // namespace

void installSpeakingLabels()
{
    static const bool installed = [] {
        QAccessible::installFactory(speakingLabels);
        otherHandler = QAccessible::installUpdateHandler(holdBackShows);
        return true;
    }();
    Q_UNUSED(installed);
}

bool speaksToThePupil(std::string_view controlName) { return std::ranges::find(speakers, controlName) != speakers.end(); }

void nameAfterCaption(QWidget& control, const QString& caption)
{
    const QString description = descriptionOf(control);
    if (description.isEmpty())
        return;
    // An empty accessible name lets Qt say the caption itself, as it changes.
    control.setAccessibleName(caption.trimmed().isEmpty() ? description : QString());
}

void announce(QLabel& label)
{
    // Said once the handler that wrote or showed it has run to its end, and
    // only if it still shows something then.
    if (label.property("announcing").toBool())
        return;
    label.setProperty("announcing", true);
    QMetaObject::invokeMethod(
        &label,
        [&label] {
            label.setProperty("announcing", false);
            if (!label.isVisible() || label.text().trimmed().isEmpty())
                return;
            QAccessibleEvent alert(&label, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
            QAccessibleEvent hide(&label, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hide);
            announcing = true;
            QAccessibleEvent show(&label, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&show);
            announcing = false;
        },
        Qt::QueuedConnection);
}

}  // namespace addizione::ui::detail
