// SPDX-License-Identifier: GPL-3.0-or-later
// The empty window: a bare QMainWindow at its own size, or with --full-screen
// placed over the whole screen as the program's window is, so that both pay
// for the same number of pixels. It shows no text, so it loads no font.

#include "first_frame.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

int main(int argc, char* argv[])
{
    addizione::bench::FirstFrameApplication application(argc, argv);
    QMainWindow window;
    if (QCoreApplication::arguments().contains(QStringLiteral("--full-screen"))) {
        // The outer frame over the whole screen, as the program's is: its
        // margins are known once the platform window exists.
        window.winId();
        window.setGeometry(QGuiApplication::primaryScreen()->geometry() - window.windowHandle()->frameMargins());
    }
    application.watch(window);
    window.show();
    return QApplication::exec();
}
