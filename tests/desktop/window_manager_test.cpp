// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop with a window manager (the session's, named in
// SESSION_WINDOW_MANAGER): its outer frame, title bar and border included,
// comes out as a plain X client's does when it asks for the whole screen
// under the same manager, as the X server itself reports the frame windows;
// it covers the screen where the manager grants that; it comes to rest; and a
// place the pupil gives the window afterwards is kept.

#include "window_test.h"
#include "x_server.h"

#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace x_server = addizione::testing::x_server;

namespace {

constexpr int waitMs = 5000;
const QString referenceTitle = QStringLiteral("addizione-reference");

// How the program's frame is judged against the plain client's (both cut to
// the screen) under each manager of the session.
enum class Fit {
    Same,
    // icewm with its taskbar cuts a new window down to its work area but
    // lets the frame's bottom border (5 px) over the taskbar; a window it has
    // mapped, as the program's is when it knows its frame, it keeps wholly
    // above y 779. The program's frame ends there: it starts where the plain
    // client's does, stays inside it and covers the whole work area.
    InsideCoveringTheWorkArea,
};

struct Manager {
    const char* name;
    Fit fit;
};

constexpr Manager managers[] = {
    {"openbox", Fit::Same},
    {"xfwm4", Fit::Same},
    {"twm", Fit::Same},
    {"fluxbox", Fit::Same},
    {"icewm", Fit::InsideCoveringTheWorkArea},
    {"icewm-without-taskbar", Fit::Same},
    {"i3", Fit::Same},
};

QString referenceId() { return x_server::windowNamed(referenceTitle); }

// The frame a plain X client gets that asks for the whole screen from its
// top-left corner, once the manager has framed it and left it still.
QRect plainClientFrame(const QRect& screen)
{
    QProcess xmessage;
    xmessage.start(
        QStringLiteral("xmessage"),
        {QStringLiteral("-title"), referenceTitle, QStringLiteral("-geometry"),
         QStringLiteral("%1x%2+%3+%4").arg(screen.width()).arg(screen.height()).arg(screen.x()).arg(screen.y()),
         QStringLiteral("reference")});
    QRect frame, before;
    const bool still = QTest::qWaitFor(
        [&] {
            const QString id = referenceId();
            before = frame;
            frame = id.isEmpty() ? QRect() : x_server::frame(id);
            return frame.isValid() && frame == before;
        },
        waitMs);
    xmessage.kill();
    xmessage.waitForFinished(waitMs);
    if (!QTest::qWaitFor([] { return referenceId().isEmpty(); }, waitMs))
        qWarning("the plain client's window is still there");
    return still ? frame : QRect();
}

const Manager* sessionManager()
{
    const QByteArray name = qgetenv("SESSION_WINDOW_MANAGER");
    for (const Manager& manager : managers) {
        if (name == manager.name)
            return &manager;
    }
    return nullptr;
}

// Qt's native window has the frame first hand; its widget keeps a copy.
QRect frameOf(QWidget* window) { return window->windowHandle()->frameGeometry(); }
bool framed(QWidget* window) { return frameOf(window) != window->windowHandle()->geometry(); }

// Counts the moves and resizes that reach the window from the window system.
class GeometryEvents final : public QObject {
public:
    explicit GeometryEvents(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && event->spontaneous())
            ++count;
        return false;
    }
};

}  // namespace

class WindowManagerTest : public WindowTest {
    Q_OBJECT

    const Manager* manager = nullptr;
    QRect screen;
    QRect reference;  // the plain client's frame, cut to the screen

    // The frame the program's window should come out with.
    bool expected(const QRect& frame) const
    {
        if (manager->fit == Fit::Same)
            return frame == reference;
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        return frame.topLeft() == reference.topLeft() && reference.contains(frame) && frame.contains(workArea);
    }

private slots:
    void initTestCase()
    {
        manager = sessionManager();
        QVERIFY2(manager, "SESSION_WINDOW_MANAGER names no manager of this test");
        screen = QGuiApplication::primaryScreen()->geometry();
        reference = plainClientFrame(screen) & screen;
        QVERIFY2(!reference.isEmpty(), "the plain client got no frame on the screen");
        qInfo("%s: the plain client's frame on the screen is %dx%d%+d%+d", manager->name, reference.width(),
              reference.height(), reference.x(), reference.y());
    }

    void outerFrameAsThePlainClientGetsIt()
    {
        QWidget* window = driver->window();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        const QRect frame = x_server::settledFrame(window);
        qInfo("%s: the program's frame is %dx%d%+d%+d", manager->name, frame.width(), frame.height(), frame.x(),
              frame.y());
        QVERIFY(expected(frame));
        QCOMPARE(frameOf(window), frame);
        // Not maximised, though some managers take a window as large as the
        // screen for one that wants to be: it keeps its border.
        QCOMPARE(window->windowHandle()->windowStates(), Qt::WindowNoState);
    }

    void outerFrameCoversTheScreen()
    {
        if (reference != screen)
            QSKIP("the manager does not give the plain client the whole screen either");
        QWidget* window = driver->window();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(window), screen, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(x_server::frame(window), screen, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen.contains(window->geometry()), waitMs);  // the widget's copy lags
    }

    // Placed, the window is left where the manager has put it: no request
    // follows that would draw another answer.
    void theFrameComesToRest()
    {
        QWidget* window = driver->window();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        const QRect frame = x_server::settledFrame(window);
        GeometryEvents events(window);
        // Watched for longer than the program waits for any answer; the first
        // move or resize ends the watch.
        QVERIFY(!QTest::qWaitFor([&] { return events.count > 0; }, 3000));
        QCOMPARE(x_server::frame(window), frame);
    }

    void aPlaceThePupilGivesIsKept()
    {
        if (qstrcmp(manager->name, "i3") == 0)
            QSKIP("i3 tiles every window: it places the plain client's window too, whatever it asks");
        QWidget* window = driver->window();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(expected(frameOf(window)), waitMs);
        QVERIFY(x_server::settledFrame(window).isValid());  // a pupil's hand comes after the window has settled
        const QRect moved(QPoint(100, 80), window->size() / 2);
        window->setGeometry(moved);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), moved, waitMs);
        QVERIFY(x_server::settledFrame(window).isValid());  // the window manager has had its say
        QCOMPARE(window->geometry(), moved);
    }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
