// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as app/main.cpp runs it, up to its window's first
// frame (first_frame.h). Its command line is the program's (--read-aloud) once
// the probe's own options are taken out.

#include "form/command_line.h"
#include "form/form1.h"
#include "first_frame.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    addizione::bench::FirstFrameApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ADDIZIONE_APP_ID));
    addizione::Form1 form(addizione::readCommandLine(application.programArguments()));
    application.watch(*form.window().widget());
    form.start();
    return QApplication::exec();
}
