// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace addizione::bench {

FirstFrameApplication::FirstFrameApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype grab = arguments.indexOf(QStringLiteral("--grab"));
    if (grab > 0 && grab + 1 < arguments.size())
        grabPath_ = arguments[grab + 1];
    stay_ = arguments.contains(QStringLiteral("--stay"));
}

QStringList FirstFrameApplication::programArguments() const
{
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeAll(QStringLiteral("--stay"));
    const qsizetype grab = arguments.indexOf(QStringLiteral("--grab"));
    if (grab > 0)
        arguments.remove(grab, std::min<qsizetype>(2, arguments.size() - grab));
    return arguments;
}

// Qt paints a window and flushes its backing store while delivering one event
// (an expose or an update request): once the outermost delivery that held the
// window's first paint event returns, its first frame has left the process.
bool FirstFrameApplication::notify(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && receiver == window_)
        painted_ = true;
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    // A paint event sent outside any other event would be followed by the
    // flush only after it returns: wait for the next outermost event then.
    if (painted_ && !done_ && depth_ == 0 && type != QEvent::Paint)
        firstFrame();
    return handled;
}

void FirstFrameApplication::firstFrame()
{
    done_ = true;
    // (The offscreen platform answers for X too, with no connection.)
    auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        // The reply to a round trip comes after the server has handled every
        // request before it, the frame's image included.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    if (!grabPath_.isEmpty()) {
        const QImage frame = window_->screen()->grabWindow(window_->winId()).toImage();
        if (frame.isNull() || !frame.convertToFormat(QImage::Format_RGB888).save(grabPath_, "PPM")) {
            std::fprintf(stderr, "could not grab the first frame into %s\n", qPrintable(grabPath_));
            std::_Exit(2);
        }
    }
    if (stay_) {
        std::puts("first frame");
        std::fflush(stdout);
        return;
    }
    std::_Exit(0);
}

}  // namespace addizione::bench
