// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement/frame_placement.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace addizione::ui::detail {

void placeFrame(QWidget& window, QScreen& screen, const QRect& outer)
{
    window.setScreen(&screen);
    // The native window, and with it the frame Windows draws around it: its
    // margins follow from the window's style at once.
    window.winId();
    const QMargins margins = window.windowHandle()->frameMargins();
    window.setGeometry(outer.translated(screen.geometry().topLeft()) - margins);
}

}  // namespace addizione::ui::detail
