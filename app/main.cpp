// SPDX-License-Identifier: GPL-3.0-or-later

// The program put together: Qt Widgets, what the window needs of the whole
// process, the window object, and those who pass on what it says to the
// pupil: the screen reader and, with --read-aloud, the voice.

#include "form/command_line.h"
#include "form/form1.h"
#include "read_aloud/voice.h"
#include "ui/application_setup.h"
#include "ui/assistive_technology.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    using namespace addizione;
    QApplication application(argc, argv);
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ADDIZIONE_APP_ID));
    ui::setUpApplication();
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());

    // Where the speech plugin cannot be loaded, the window works as without
    // reading aloud. The voice outlives the window it listens to.
    const std::unique_ptr<read_aloud::Voice> voice = commandLine.readAloud ? read_aloud::Voice::load() : nullptr;
    Form1 form;
    form.onSaidToThePupil(ui::tellAssistiveTechnology);
    if (voice)
        voice->listenTo(form);
    form.start(commandLine.digitPad);
    return QApplication::exec();
}
