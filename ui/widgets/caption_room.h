// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A caption too long for its control's box: the control takes what it needs
// of the room the control table gives it (ui::captionRoom), and gives it back
// for a caption that fits.

class QLabel;
class QRadioButton;

namespace addizione::ui::detail {

// A label of fixed size grows as the table's room allows; an auto-size one,
// wider than its room, wraps at the room's width and grows in height.
void fitCaptionInRoom(QLabel& label, bool autoSize);
void fitCaptionInRoom(QRadioButton& option);

}  // namespace addizione::ui::detail
