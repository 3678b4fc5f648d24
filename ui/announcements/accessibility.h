// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What assistive technology (a screen reader, a magnifier that
// follows the focus) learns of the window's controls beyond what Qt tells it.

#include "ui/table/control_table.h"

class QLabel;
class QObject;
class QString;
class QWidget;

namespace addizione::ui::detail {

// Makes the labels that speak to the pupil notifications to assistive
// technology, for the whole process; the first call does it
// (ui::setUpApplication).
void installSpeakingLabels();
bool speakingLabelsInstalled();

// What a label says to the pupil, as the control table's speaks column gives
// it when the window is built; No for any other object.
void setSpeaks(QLabel& label, Speaks says);
Speaks speaksOf(const QObject& object);

// Gives a control the plain description a screen reader says while it shows
// no caption ("First addend", "Check"), in the pupil's language, and names it
// anew with the caption it shows now.
void describe(QWidget& control, const QString& description);

// Gives a control the name a screen reader says: its caption while it shows
// one, otherwise its description. A control with no description keeps Qt's
// own naming.
void nameAfterCaption(QWidget& control, const QString& caption);

}  // namespace addizione::ui::detail
