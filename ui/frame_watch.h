// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: telling when a window manager has put its frame around a
// top-level window, whose margins Qt knows only from then on.

#include <QMargins>

#include <functional>
#include <optional>

class QWidget;

namespace addizione::ui::detail {

// The margins of the frame around a top-level window, where a frame is known:
// Qt's widget keeps a copy that can lag behind its native window's.
std::optional<QMargins> frameMargins(const QWidget& window);

// Calls 'apply' once, soon after the first event of 'window' by which its
// frame's margins are known; from then on the window is left alone.
void whenFrameKnown(QWidget& window, std::function<void()> apply);

}  // namespace addizione::ui::detail
