// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement/frame_placement.h"

#include "ui/placement/visible_frame.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

#include <dwmapi.h>
#include <windows.h>

namespace addizione::ui::detail {

namespace {

const QString pendingName = QStringLiteral("addizione-visible-frame");

QRect fromRect(const RECT& rect) { return {QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)}; }

// The frame as Windows has it and the part of it that DWM draws, in device
// pixels; no visible part where DWM does not answer (no composition, as under
// Wine, which fails the call).
struct NativeFrame {
    QRect window;
    std::optional<QRect> visible;
};

NativeFrame nativeFrame(QWidget& window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    NativeFrame frame;
    if (RECT rect; GetWindowRect(handle, &rect))
        frame.window = fromRect(rect);
    if (RECT bounds; SUCCEEDED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds)))
        frame.visible = fromRect(bounds);
    return frame;
}

// Moves the frame so that its visible edges meet 'outer', where DWM tells an
// invisible border; says whether it did.
bool placeVisibleEdges(QWidget& window, const QRect& outer, const QMargins& margins)
{
    const NativeFrame native = nativeFrame(window);
    const QRect geometry = geometryForVisibleFrame(outer, margins, native.window, native.visible,
                                                   window.windowHandle()->devicePixelRatio());
    if (geometry == outer - margins)
        return false;
    window.setGeometry(geometry);
    return true;
}

}  // namespace

void placeFrame(QWidget& window, QScreen& screen, const QRect& outer)
{
    delete window.findChild<QObject*>(pendingName, Qt::FindDirectChildrenOnly);
    window.setScreen(&screen);
    // The native window, and with it the frame Windows draws around it: its
    // margins follow from the window's style at once.
    window.winId();
    QWindow& native = *window.windowHandle();
    const QMargins margins = native.frameMargins();
    const QRect target = outer.translated(screen.geometry().topLeft());
    window.setGeometry(target - margins);
    // Windows 10 and 11 draw less of the frame than its margins hold: the
    // visible edges are moved onto the target's. DWM may tell the visible
    // part only of a window on screen: one not yet shown is measured again,
    // once, as soon as it is (Qt says it shows before it asks Windows to).
    if (placeVisibleEdges(window, target, margins) || native.isVisible())
        return;
    auto* pending = new QObject(&window);
    pending->setObjectName(pendingName);
    QObject::connect(
        &native, &QWindow::visibleChanged, pending,
        [&window, target, margins, pending](bool visible) {
            if (!visible)
                return;
            placeVisibleEdges(window, target, margins);
            pending->deleteLater();
        },
        Qt::QueuedConnection);
}

}  // namespace addizione::ui::detail
