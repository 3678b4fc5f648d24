#pragma once
// Private to ui/: what assistive technology (a screen reader, a magnifier that
// follows the focus) learns of the window's controls beyond what Qt tells it.

#include <string_view>

class QLabel;
class QString;
class QWidget;

namespace addizione::ui::detail {

void installSpeakingLabels();

// Whether the named label speaks to the pupil: the prompts beside the boxes
// and the verdicts.
bool speaksToThePupil(std::string_view controlName);

// Gives a control the name a screen reader says: its caption while it shows
// one, otherwise a plain description of the control ("First addend", "Check").
// A control with neither keeps Qt's own naming.
void nameAfterCaption(QWidget& control, const QString& caption);

// Tells assistive technology that a label has just said something new to the
// pupil; a hidden label, or a blank caption, says nothing.
void announce(QLabel& label);

}  // namespace addizione::ui::detail
