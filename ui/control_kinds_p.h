// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window does differently for each kind of control, in one place:
// how the widget of a row is made, how its caption is written when it is
// built, and which adapter writes the captions of the kind later.

#include "ui/controls.h"
#include "ui/table/control_table.h"

class QLabel;
class QPixmap;
class QString;
class QWidget;

namespace addizione::ui::detail {

class Announcer;

struct KindRules {
    // The widget of one row, bare: its caption comes once it has its font.
    // The picture boxes share one arrow. Null for a timer, which has none.
    QWidget* (*create)(const ControlRow& row, QWidget* parent, const QPixmap& arrow);
    // Writes the table's caption on the widget made from the row (a number
    // box's: its text), through the kind's adapter where it has one.
    void (*writeCaption)(QWidget& widget, const QString& caption);
    // The adapter of a control of the kind that shows a caption, its labels
    // speaking through the announcer where the row says they speak; null for
    // a kind that shows none.
    Captioned (*captioned)(QWidget& widget, const ControlRow& row, Announcer* announcer);
};

const KindRules& rulesFor(Kind kind);

// The adapter of a label of the row.
Label labelFor(QLabel& label, const ControlRow& row, Announcer* announcer);

}  // namespace addizione::ui::detail
