// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement/frame_placement.h"

#include <QScreen>
#include <QWidget>

namespace addizione::ui::detail {

// In the browser the screen is the page's area, and the window, the only one,
// has no frame there: the page's title bar and the browser's own are the
// frame. The window takes the rectangle it is asked for, as it is.
void placeFrame(QWidget& window, QScreen& screen, const QRect& outer)
{
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setScreen(&screen);
    window.setGeometry(outer.translated(screen.geometry().topLeft()));
}

}  // namespace addizione::ui::detail
