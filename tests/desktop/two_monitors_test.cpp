// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop of two monitors (session/run_in_session.sh
// --monitors: one X screen split into two RandR monitors), under a window
// manager: its outer frame, as the X server reports it once it stands still,
// covers the primary monitor as it covers a single screen, from that
// monitor's own top-left corner, wherever the monitor lies in the desktop;
// and it stays there when the desktop later makes the other monitor primary.

#include "window_test.h"
#include "x_server.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace x_server = addizione::testing::x_server;

namespace {

constexpr int waitMs = 5000;

QString described(const QRect& rect)
{
    return QStringLiteral("%1x%2%3%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x() < 0 ? QString::number(rect.x()) : QStringLiteral("+%1").arg(rect.x()))
        .arg(rect.y() < 0 ? QString::number(rect.y()) : QStringLiteral("+%1").arg(rect.y()));
}

QString described(const QList<x_server::Monitor>& monitors)
{
    QStringList each;
    for (const x_server::Monitor& monitor : monitors)
        each.append((monitor.primary ? QStringLiteral("primary ") : QString()) + described(monitor.geometry));
    return each.join(QStringLiteral(", "));
}

bool framed(const QWidget* window)
{
    return window->windowHandle()->frameGeometry() != window->windowHandle()->geometry();
}

}  // namespace

class TwoMonitorsTest : public WindowTest {
    Q_OBJECT

    QList<x_server::Monitor> monitors;
    QRect primary;

private slots:
    void initTestCase()
    {
        monitors = x_server::monitors();
        std::sort(monitors.begin(), monitors.end(),
                  [](const auto& a, const auto& b) { return a.geometry.x() < b.geometry.x(); });
        QCOMPARE(monitors.size(), 2);
        const auto first = std::find_if(monitors.cbegin(), monitors.cend(), [](const auto& m) { return m.primary; });
        QVERIFY2(first != monitors.cend(), "the X server names no primary monitor");
        primary = first->geometry;
        // Qt sees the desktop as the X server has it.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), primary);
    }

    void theFrameCoversThePrimaryMonitor()
    {
        QWidget* window = driver->window();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        const QRect frame = x_server::settledFrame(window);
        qInfo("monitors %s: the program's frame is %s", qPrintable(described(monitors)), qPrintable(described(frame)));
        QCOMPARE(frame, primary);
        QCOMPARE(window->windowHandle()->frameGeometry(), frame);
        QCOMPARE(window->screen(), QGuiApplication::primaryScreen());
        QCOMPARE(window->windowHandle()->windowStates(), Qt::WindowNoState);
    }

    // The window takes the primary monitor's place and size once, at
    // start-up: another monitor made primary later moves nothing.
    void anotherPrimaryLaterMovesNothing()
    {
        QWidget* window = driver->window();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        const QRect frame = x_server::settledFrame(window);
        QCOMPARE(frame, primary);
        const auto other = std::find_if(monitors.cbegin(), monitors.cend(), [](const auto& m) { return !m.primary; });
        QVERIFY(x_server::makePrimary(*other));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry(), other->geometry, waitMs);
        QCOMPARE(x_server::settledFrame(window), frame);
    }
};

QTEST_MAIN(TwoMonitorsTest)
#include "two_monitors_test.moc"
