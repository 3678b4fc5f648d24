// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "ui/application_setup.h"
#include "ui/assistive_technology.h"

#include <QGuiApplication>

namespace addizione {

namespace {
// What the window needs of the whole process, before it is built; then the
// voice, where it is asked for.
std::unique_ptr<read_aloud::Voice> setUp(const CommandLine& commandLine)
{
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ADDIZIONE_APP_ID));
    ui::setUpApplication();
    return commandLine.readAloud ? read_aloud::Voice::load() : nullptr;
}
}  // namespace

Program::Program(const CommandLine& commandLine) : voice_(setUp(commandLine)), digitPad_(commandLine.digitPad)
{
    form_.onSaidToThePupil(ui::tellAssistiveTechnology);
    if (voice_)
        voice_->listenTo(form_);
}

}  // namespace addizione
