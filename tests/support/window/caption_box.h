// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a control lays out its caption (or a box its digits), as the window's
// widgets draw it.

#include "ui/table/control_table.h"

#include <QRect>

class QWidget;

namespace addizione::testing {

// The box a control gives its caption, in the control's own coordinates, and
// how it lays the caption out there: wrapped at word boundaries where it wraps
// (labels of fixed size, an auto-size label too wide for its room, graphical
// buttons, options, a frame's title on its top edge), on one line where it
// does not (other auto-size labels, standard buttons, a box's digits).
struct CaptionBox {
    QRect box;
    int flags = 0;
};

CaptionBox captionBoxOf(const ui::ControlRow& row, QWidget* control);

}  // namespace addizione::testing
