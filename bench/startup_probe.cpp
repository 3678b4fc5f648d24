// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a window and ends the process as soon as it has painted its first
// frame: `startup_probe` builds the program's own window exactly as the
// program does; `startup_probe --empty` shows an empty QMainWindow for
// comparison, and `--empty-full-screen` one placed over the whole screen as the
// program's window is, so that both pay for the same number of pixels.

#include "form/form1.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <cstring>
#include <memory>

namespace {

// Quits once the watched window's first paint has been handled.
class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--empty-full-screen") == 0;
    const bool empty = fullScreen || (argc > 1 && std::strcmp(argv[1], "--empty") == 0);

    std::unique_ptr<QMainWindow> baseline;
    std::unique_ptr<addizione::Form1> form;
    if (empty) {
        baseline = std::make_unique<QMainWindow>();
        baseline->installEventFilter(&firstPaint);
        if (fullScreen)
            baseline->setGeometry(QGuiApplication::primaryScreen()->geometry());
        baseline->show();
    } else {
        form = std::make_unique<addizione::Form1>();
        form->window().widget()->installEventFilter(&firstPaint);
        form->start();
    }
    return QApplication::exec();
}
