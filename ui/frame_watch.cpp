// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame_watch.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace addizione::ui::detail {

namespace {

class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget& window, std::function<void()> apply)
        : QObject(&window), window_(window), apply_(std::move(apply))
    {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        // A reparenting window manager moves nothing Qt sees: the margins
        // turn up around the time the window is first exposed, whatever event
        // comes next. A request made before the manager has mapped its frame
        // may be overruled by its own placement, so both are waited for.
        // Until then each event costs one look at cached margins.
        const QWindow* native = window_.windowHandle();
        if (watched == &window_ && native && native->isExposed() && frameMargins(window_)) {
            window_.removeEventFilter(this);
            // After the event, so that Qt has taken in the new frame.
            QMetaObject::invokeMethod(&window_, std::move(apply_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> apply_;
};

}  // namespace

std::optional<QMargins> frameMargins(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    if (!native)
        return std::nullopt;
    const QMargins margins = native->frameMargins();
    const bool around = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    if (margins.isNull() || !around)
        return std::nullopt;
    return margins;
}

void whenFrameKnown(QWidget& window, std::function<void()> apply) { new FrameWatch(window, std::move(apply)); }

}  // namespace addizione::ui::detail
