// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_server.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace addizione::testing::x_server {

namespace {

constexpr int waitMs = 5000;

QString xwininfo(const QStringList& arguments) { return run(QStringLiteral("xwininfo"), arguments); }

QString field(const QString& output, const QString& name, const QString& value = QStringLiteral("-?\\d+"))
{
    return QRegularExpression(QStringLiteral("%1:\\s+(%2)").arg(name, value)).match(output).captured(1);
}

QString idOf(const QWidget* window) { return QStringLiteral("0x") + QString::number(window->winId(), 16); }

}  // namespace

// The utilities' output is read in the C locale's words and numbers.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(waitMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString windowNamed(const QString& title)
{
    return field(xwininfo({QStringLiteral("-name"), title}), QStringLiteral("Window id"),
                 QStringLiteral("0x[0-9a-f]+"));
}

QRect frame(const QString& id)
{
    const QString hex = QStringLiteral("(0x[0-9a-f]+)");
    QString frame = id;
    for (int depth = 0; depth < 10; ++depth) {
        const QString tree = xwininfo({QStringLiteral("-tree"), QStringLiteral("-id"), frame});
        const QString parent = QRegularExpression(QStringLiteral("Parent window id: ") + hex).match(tree).captured(1);
        const QString root = QRegularExpression(QStringLiteral("Root window id: ") + hex).match(tree).captured(1);
        if (parent.isEmpty() || parent == root)
            break;
        frame = parent;
    }
    const QString info = xwininfo({QStringLiteral("-id"), frame});
    const int border = field(info, QStringLiteral("Border width")).toInt();
    return {field(info, QStringLiteral("Absolute upper-left X")).toInt(),
            field(info, QStringLiteral("Absolute upper-left Y")).toInt(),
            field(info, QStringLiteral("Width")).toInt() + 2 * border,
            field(info, QStringLiteral("Height")).toInt() + 2 * border};
}

QRect frame(const QWidget* window) { return frame(idOf(window)); }

QRect settledFrame(const QWidget* window)
{
    QRect last = frame(window);
    QElapsedTimer still;
    still.start();
    const bool settled = QTest::qWaitFor(
        [&] {
            const QRect now = frame(window);
            if (now != last) {
                last = now;
                still.restart();
            }
            return still.elapsed() >= 1000;
        },
        3 * waitMs);
    return settled ? last : QRect();
}

// xrandr --listmonitors prints one line a monitor:
//    0: +*name 1280/338x800/211+0+0  output
// ('+' for a monitor the server made of an output, '*' for the primary).
QList<Monitor> monitors()
{
    const QRegularExpression line(
        QStringLiteral("^\\s*\\d+: \\+?(\\*?)(\\S+) ((\\d+)/\\d+x(\\d+)/\\d+\\+(-?\\d+)\\+(-?\\d+)) *(\\S*)$"),
        QRegularExpression::MultilineOption);
    QList<Monitor> found;
    auto matches = line.globalMatch(run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString outputs = match.captured(8);
        found.append({match.captured(2),
                      QRect(match.captured(6).toInt(), match.captured(7).toInt(), match.captured(4).toInt(),
                            match.captured(5).toInt()),
                      !match.captured(1).isEmpty(), match.captured(3),
                      outputs.isEmpty() ? QStringLiteral("none") : outputs});
    }
    return found;
}

// The server takes no new settings for a monitor of the same name: the
// monitor goes, and comes back as the primary one.
bool makePrimary(const Monitor& monitor)
{
    const QString xrandr = QStringLiteral("xrandr");
    return QProcess::execute(xrandr, {QStringLiteral("--delmonitor"), monitor.name}) == 0 &&
           QProcess::execute(xrandr, {QStringLiteral("--setmonitor"), QLatin1Char('*') + monitor.name,
                                      monitor.xrandrGeometry, monitor.outputs}) == 0;
}

}  // namespace addizione::testing::x_server
