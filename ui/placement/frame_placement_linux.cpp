// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement/frame_placement.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace addizione::ui::detail {

namespace {

constexpr int maxRequests = 3;
// A window manager answers a request with one or a few moves and resizes in
// a row: the frame is judged once they have stopped for this long.
constexpr int settleMs = 250;
// One that has said nothing new for this long after a request keeps its own
// placement.
constexpr int quietMs = 2000;

const QString placementName = QStringLiteral("addizione-frame-placement");

// The margins of the frame around a top-level window, where a frame is known:
// Qt's widget keeps a copy that can lag behind its native window's.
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

// What a window manager does with a request shows only in its answer, so each
// request is judged by the frame it brought:
// - a window the manager maximised on its own, taking it for one that wants
//   the whole screen, is asked back to its normal state: it keeps a border
//   and can be moved and resized;
// - a frame sized with the wrong margins (none known yet, or margins the
//   manager changed in answer) is asked for again with the new ones;
// - a frame the manager made smaller than asked (a tiling manager's tile,
//   the room it keeps for a taskbar) is its choice: the frame is asked for
//   within it;
// - a frame of the right size that the manager moved whole with the same
//   margins, where it keeps a work area smaller than the screen, was pushed
//   into it (off the taskbar): the frame is asked for where the two overlap.
class FramePlacement final : public QObject {
public:
    FramePlacement(QWidget& window, QScreen& screen, const QRect& outer)
        : QObject(&window), window_(window), screen_(&screen), target_(outer.translated(screen.geometry().topLeft()))
    {
        setObjectName(placementName);
        settle_.setSingleShot(true);
        settle_.setInterval(settleMs);
        connect(&settle_, &QTimer::timeout, this, &FramePlacement::judge);
        quiet_.setSingleShot(true);
        quiet_.setInterval(quietMs);
        connect(&quiet_, &QTimer::timeout, this, &FramePlacement::finish);
        window_.installEventFilter(this);
        request();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first answer is the frame the manager maps around the window: it
        // turns up around the first exposure, with whatever event comes next.
        // Later answers come from the window system as moves and resizes;
        // Qt's own echo of a request does not count. Until then each event
        // costs one look at cached margins.
        const QWindow* native = window_.windowHandle();
        if (watched != &window_ || !native || !native->isExposed() || !frameMargins(window_))
            return false;
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (!mapped_ || (moved && event->spontaneous())) {
            mapped_ = true;
            settle_.start();
        }
        return false;
    }

private:
    void request()
    {
        askedWith_ = frameMargins(window_);
        const QMargins margins = askedWith_.value_or(QMargins());
        asked_ = QSize(std::max(0, target_.width() - margins.left() - margins.right()),
                       std::max(0, target_.height() - margins.top() - margins.bottom()));
        const QPoint place = target_.topLeft();
        // Once the frame is known, place and size go in one request, so that
        // the manager answers them at once.
        if (QWindow* native = window_.windowHandle(); native && window_.isVisible() && askedWith_) {
            native->setGeometry({place + QPoint(margins.left(), margins.top()), asked_});
        } else {
            window_.resize(asked_);
            window_.move(place);
        }
        sent();
    }

    void sent()
    {
        if (++requests_ == maxRequests)
            finish();
        else if (mapped_)
            quiet_.start();
    }

    void judge()
    {
        QWindow* native = window_.windowHandle();
        const std::optional<QMargins> margins = frameMargins(window_);
        if (!native || !margins)
            return;
        const QRect frame = native->frameGeometry();
        if (native->windowStates() & Qt::WindowMaximized) {
            native->setWindowStates(Qt::WindowNoState);
            return sent();
        }
        const QSize given = native->geometry().size();
        if (given.width() < asked_.width())
            target_.setWidth(std::min(target_.width(), given.width() + margins->left() + margins->right()));
        if (given.height() < asked_.height())
            target_.setHeight(std::min(target_.height(), given.height() + margins->top() + margins->bottom()));
        if (frame == target_)
            return finish();
        if (frame == lastAnswer_)
            return;
        lastAnswer_ = frame;
        if (margins == askedWith_) {
            if (frame.size() != target_.size())
                return finish();
            // Moved whole: into the work area, where the manager keeps one
            // smaller than the screen; else where the manager wants it.
            if (!screen_ || screen_->availableGeometry() == screen_->geometry())
                return finish();
            target_ &= frame;
        }
        request();
    }

    void finish()
    {
        window_.removeEventFilter(this);
        settle_.stop();
        quiet_.stop();
        deleteLater();
    }

    QWidget& window_;
    QPointer<QScreen> screen_;           // gone with its monitor
    QRect target_;                       // the frame asked for, less any room the manager keeps
    QSize asked_;                        // the size of the window inside the frame, as last asked for
    std::optional<QMargins> askedWith_;  // the margins the last request was made with
    QRect lastAnswer_;
    QTimer settle_;
    QTimer quiet_;
    int requests_ = 0;
    bool mapped_ = false;
};

}  // namespace

void placeFrame(QWidget& window, QScreen& screen, const QRect& outer)
{
    delete window.findChild<QObject*>(placementName, Qt::FindDirectChildrenOnly);
    window.setScreen(&screen);
    new FramePlacement(window, screen, outer);
}

}  // namespace addizione::ui::detail
