// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/command_line.h"
#include "form/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ADDIZIONE_APP_ID));
    addizione::Form1 form(addizione::readCommandLine(QCoreApplication::arguments()));
    form.start();
    return QApplication::exec();
}
