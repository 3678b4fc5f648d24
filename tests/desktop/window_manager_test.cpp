// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop with a reparenting window manager: its outer frame,
// title bar and border included, covers the screen from the top-left corner,
// as Qt reports it and as the X server itself reports the frame window; and a
// place the pupil gives the window afterwards is kept.

#include "window_driver.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <QWindow>
#include <memory>

using addizione::testing::WindowDriver;

namespace {

constexpr int waitMs = 5000;

QString xwininfo(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), arguments);
    process.waitForFinished(waitMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString field(const QString& output, const QString& name, const QString& value = QStringLiteral("-?\\d+"))
{
    return QRegularExpression(QStringLiteral("%1:\\s+(%2)").arg(name, value)).match(output).captured(1);
}

// The geometry of the window manager's frame around 'window', as the X server
// has it: the ancestor of the window that sits directly on the root window.
QRect frameFromTheServer(QWidget* window)
{
    const QString id = QStringLiteral("(0x[0-9a-f]+)");
    QString frame = QStringLiteral("0x") + QString::number(window->winId(), 16);
    for (int depth = 0; depth < 10; ++depth) {
        const QString tree = xwininfo({QStringLiteral("-tree"), QStringLiteral("-id"), frame});
        const QString parent = QRegularExpression(QStringLiteral("Parent window id: ") + id).match(tree).captured(1);
        const QString root = QRegularExpression(QStringLiteral("Root window id: ") + id).match(tree).captured(1);
        if (parent.isEmpty() || parent == root)
            break;
        frame = parent;
    }
    const QString info = xwininfo({QStringLiteral("-id"), frame});
    return {field(info, QStringLiteral("Absolute upper-left X")).toInt(),
            field(info, QStringLiteral("Absolute upper-left Y")).toInt(), field(info, QStringLiteral("Width")).toInt(),
            field(info, QStringLiteral("Height")).toInt()};
}

// Qt's native window has the frame first hand; its widget keeps a copy.
QRect frameOf(QWidget* window) { return window->windowHandle()->frameGeometry(); }
bool framed(QWidget* window) { return frameOf(window) != window->windowHandle()->geometry(); }

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void outerFrameCoversTheScreen()
    {
        QWidget* window = driver->window();
        const QRect screen = window->screen()->geometry();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(window), screen, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frameFromTheServer(window), screen, waitMs);
        QVERIFY(screen.contains(window->geometry()));
    }

    void aPlaceThePupilGivesIsKept()
    {
        QWidget* window = driver->window();
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(window), window->screen()->geometry(), waitMs);
        const QRect moved(QPoint(100, 80), window->size() / 2);
        window->setGeometry(moved);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), moved, waitMs);
        QTest::qWait(500);  // the window manager has had its say
        QCOMPARE(window->geometry(), moved);
    }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
