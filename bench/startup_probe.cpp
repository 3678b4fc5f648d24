// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as app/main.cpp runs it, up to its window's first
// frame (first_frame.h). Its command line is the program's (--read-aloud,
// --digit-pad) once the probe's own options are taken out.

#include "app/command_line.h"
#include "app/program.h"
#include "first_frame.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    using namespace addizione;
    bench::FirstFrameApplication application(argc, argv);
    Program program(readCommandLine(application.programArguments()));
    application.watch(*program.form().window().widget());
    program.start();
    return QApplication::exec();
}
