// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: putting the outer frame of a top-level window, title bar
// and border included, where it is asked for, on any window manager.

#include <QMargins>
#include <QRect>

#include <optional>

class QScreen;
class QWidget;

namespace addizione::ui::detail {

// The margins of the frame around a top-level window, where a frame is known:
// Qt's widget keeps a copy that can lag behind its native window's.
std::optional<QMargins> frameMargins(const QWidget& window);

// Asks for the outer frame 'outer', measured from the top-left corner of the
// screen 'screen' (wherever that screen lies in the desktop), on that screen,
// at once, with the frame's margins as far as they are known; then judges each
// answer of the window manager and asks again where it can do better: at most
// three requests in all, each made on a new answer, never in a loop. A window
// manager that keeps its own placement (a tiling one, a taskbar it keeps free
// on that screen) is left with it. The window is left alone once its frame is
// right, once the requests are spent, or once the manager has said nothing new
// for a while. A new call ends the one before.
void placeFrame(QWidget& window, QScreen& screen, const QRect& outer);

}  // namespace addizione::ui::detail
