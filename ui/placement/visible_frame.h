// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a window is to stand so that the part of its frame the pupil sees
// covers a given rectangle, on a system whose frame reaches further than it
// shows: Windows 10 and 11 keep an invisible border for resizing left, right
// and below the frame they draw (7 pixels at 100 %, about 11 at 150 %). Qt's
// frame margins count it, so a frame placed by them alone shows its edges
// inside the rectangle asked for. The arithmetic alone, which
// frame_placement_windows.cpp feeds with what Windows says of the window.

#include <QMargins>
#include <QRect>

#include <optional>

namespace addizione::ui::detail {

// The geometry to ask Qt for (the window inside its frame, in device-independent
// pixels, as QWidget::setGeometry takes it) so that the visible frame fills
// 'outer', given:
// - 'frame', the frame's margins as Qt knows them, invisible border included;
// - 'windowRect', the whole frame as the system has it, and 'visible', the part
//   of it drawn on screen (DWM's extended frame bounds), both in device pixels;
//   nullopt where the system does not say (no desktop composition, as under
//   Wine);
// - 'scale', device pixels to a device-independent one.
// Where nothing of the frame is invisible, or the visible part is not inside
// the whole (an answer that cannot be right), the frame is placed by its
// margins: 'outer' less 'frame'. Each invisible border is rounded to whole
// device-independent pixels, so at a fractional scale a visible edge may miss
// by under a device pixel.
QRect geometryForVisibleFrame(const QRect& outer, const QMargins& frame, const QRect& windowRect,
                              const std::optional<QRect>& visible, qreal scale);

}  // namespace addizione::ui::detail
