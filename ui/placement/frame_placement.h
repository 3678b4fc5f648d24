// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Putting the outer frame of a top-level window, title bar
// and border included, where it is asked for: on any X11 or Wayland window
// manager (frame_placement_linux.cpp), on Windows (frame_placement_windows.cpp),
// in the browser's page (frame_placement_web.cpp).

#include <QRect>

class QScreen;
class QWidget;

namespace addizione::ui::detail {

// Asks for the outer frame 'outer', measured from the top-left corner of the
// screen 'screen' (wherever that screen lies in the desktop), on that screen,
// at once, with the frame's margins as far as they are known.
// On Linux, then judges each answer of the window manager and asks again where
// it can do better: at most three requests in all, each made on a new answer,
// never in a loop. A window manager that keeps its own placement (a tiling
// one, a taskbar it keeps free on that screen) is left with it. The window is
// left alone once its frame is right, once the requests are spent, or once the
// manager has said nothing new for a while. A new call ends the one before.
// Windows knows a frame's margins as soon as the window exists and puts it
// where it is asked: one request; on Windows 10 and 11, whose visible frame
// lies inside its margins, a second that moves the visible edges onto the
// frame asked for (visible_frame.h). In the browser the window has no frame
// and takes the rectangle as it is.
void placeFrame(QWidget& window, QScreen& screen, const QRect& outer);

}  // namespace addizione::ui::detail
