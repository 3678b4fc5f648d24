// SPDX-License-Identifier: GPL-3.0-or-later

// The program: Qt Widgets, its command line read, and the program put
// together (program.h) and started.

#include "app/command_line.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace addizione;
    QApplication application(argc, argv);
    Program program(readCommandLine(QCoreApplication::arguments()));
    program.start();
    return QApplication::exec();
}
