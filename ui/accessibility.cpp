#include "ui/accessibility.h"

#include <QAccessible>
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
    "primoaddendo", "secondoaddendo", "risultato", "messGiusto", "messaggio",
});
// clang-format on

QString descriptionOf(const QWidget& control)
{
    const QByteArray name = control.objectName().toUtf8();
    const auto row = std::ranges::find(descriptions, std::string_view(name.constData(), std::size_t(name.size())),
                                       &Description::control);
    return row == descriptions.end() ? QString() : QString::fromUtf8(row->text.data(), qsizetype(row->text.size()));
}

}  // namespace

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
    if (!label.isVisible() || label.text().trimmed().isEmpty())
        return;
    // QLabel has reported its new text as a change of name, which is what
    // screen readers on Linux hear; the alert reaches those elsewhere.
    QAccessibleEvent alert(&label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace addizione::ui::detail
