// SPDX-License-Identifier: GPL-3.0-or-later

// The window where Qt runs natively on Wayland, under the compositor weston on
// one headless output (session/run_in_session.sh --wayland). A Wayland client
// cannot place itself: the compositor does. The window opens at the output's
// size, its frame (drawn by Qt itself, client-side) included, and the
// compositor shows it whole inside the output, as its own screenshot of the
// output says. A whole problem is worked with the mouse.
//
// What this cannot test: weston's headless output has no input devices, so
// the compositor delivers no pointer or keyboard events. The clicks below are
// QTest's, delivered by Qt to the widget under the given point; and no window
// gets the keyboard focus there, so the digits of the sum are given by Qt to
// the window's own focus widget (the result box, which the range's handler
// focused), not through the compositor.

#include "tests/support/italian.h"
#include "control_names.h"
#include "window_test.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace controls = addizione::testing::controls;
namespace italian = addizione::testing::italian;

namespace {

// The output as the compositor has composed it, window and frame included.
std::optional<QImage> screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return std::nullopt;
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("wayland-screenshot-*.png")});
    if (shots.size() != 1)
        return std::nullopt;
    return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class WaylandTest : public WindowTest {
    Q_OBJECT

public:
    // A display with no keyboard never makes a window active.
    WaylandTest() : WindowTest({.activation = WindowDriver::Activation::NotAwaited}) {}

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void opensInItsStartStateAtTheOutputsSize()
    {
        QWidget* window = driver->window();
        const QWindow* native = window->windowHandle();
        const QRect output = window->screen()->geometry();
        QVERIFY2(!native->frameMargins().isNull(), "Qt draws a frame around the window on weston");
        QTRY_COMPARE(native->frameGeometry().size(), output.size());
        QCOMPARE(native->windowStates(), Qt::WindowNoState);
        // The start state: the language panel in front, ESCI beside it.
        QVERIFY(driver->shown(QStringLiteral("Frame3")));
        QVERIFY(driver->shown(QStringLiteral("esci")));
        QVERIFY(!driver->shown(QStringLiteral("Frame2")));
        QVERIFY(!driver->shown(controls::text3));
        QCOMPARE(driver->focus() ? driver->focus() : window->focusWidget(), driver->find(controls::clean));
    }

    // The window's pixels stand in the compositor's picture of the output
    // where a frame whose top-left corner is the output's would put them, and
    // that picture is the output's size: the frame lies inside the output.
    void theCompositorShowsTheWholeFrameInsideTheOutput()
    {
        QWidget* window = driver->window();
        const QRect output = window->screen()->geometry();
        QTRY_COMPARE(window->windowHandle()->frameGeometry().size(), output.size());
        const QMargins frame = window->windowHandle()->frameMargins();
        // Taken again until the compositor has the window's last frame and the
        // clock has not ticked between the window's own two pictures.
        std::optional<QImage> shot;
        const bool same = QTest::qWaitFor(
            [&] {
                const QImage before = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
                shot = screenshot();
                const QImage after = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
                if (!shot || before != after)
                    return false;
                return shot->copy(QRect(QPoint(frame.left(), frame.top()), before.size())) == before;
            },
            10000);
        QVERIFY2(shot, "weston-screenshooter took no picture of the output");
        QCOMPARE(shot->size(), output.size());
        QVERIFY2(same, "the output never showed the window's picture where its frame puts it");
    }

    // Not a fault of the program: weston's headless output has no keyboard,
    // so the compositor makes no window active. Should a later weston give
    // the window the keyboard, this says so, and the keys below can go
    // through the compositor's focus.
    void theHeadlessCompositorGivesNoKeyboardFocus()
    {
        QWidget* window = driver->window();
        QVERIFY(!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 500));
    }

    void aProblemWorkedWithTheMouse()
    {
        QWidget* window = driver->window();
        driver->click(QStringLiteral("cmdItaliano"));
        QVERIFY(!driver->shown(QStringLiteral("Frame3")));
        driver->click(QStringLiteral("computer"));
        QVERIFY(driver->shown(controls::rangePanel));
        driver->click(QStringLiteral("Option2"));  // within 20
        const int first = driver->text(controls::text1).toInt();
        const int second = driver->text(controls::text2).toInt();
        QVERIFY(first > 0 && second > 0);
        QCOMPARE(window->focusWidget(), driver->find(controls::text3));
        for (const QChar digit : driver->keysForSum())
            QTest::keyClick(window->focusWidget(), digit.toLatin1());
        QCOMPARE(driver->text(controls::text3).toInt(), first + second);
        QVERIFY(driver->enabled(controls::check));
        driver->click(controls::check);
        QCOMPARE(driver->caption(controls::questions), italian::questionsOne);
        QCOMPARE(driver->caption(controls::errors), italian::errorsZero);
        QCOMPARE(driver->caption(controls::praise),
                 QStringLiteral("L'operazione era giusta: %1 + %2 = %3").arg(first).arg(second).arg(first + second));
    }
};

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
