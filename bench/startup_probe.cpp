// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as app/main.cpp runs it, up to its window's first
// frame (first_frame.h). Its command line is the program's (--read-aloud,
// --digit-pad) once the probe's own options are taken out.

#include "form/command_line.h"
#include "form/form1.h"
#include "read_aloud/voice.h"
#include "ui/application_setup.h"
#include "ui/assistive_technology.h"
#include "first_frame.h"

#include <QWidget>

#include <memory>

int main(int argc, char* argv[])
{
    using namespace addizione;
    bench::FirstFrameApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ADDIZIONE_APP_ID));
    ui::setUpApplication();
    const CommandLine commandLine = readCommandLine(application.programArguments());

    const std::unique_ptr<read_aloud::Voice> voice = commandLine.readAloud ? read_aloud::Voice::load() : nullptr;
    Form1 form;
    form.onSaidToThePupil(ui::tellAssistiveTechnology);
    if (voice)
        voice->listenTo(form);
    application.watch(*form.window().widget());
    form.start(commandLine.digitPad);
    return QApplication::exec();
}
