// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/command_line.h"

#include <QCommandLineParser>

namespace addizione {

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A practice window where young pupils learn written (column) addition."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption readAloud(
        QStringLiteral("read-aloud"),
        QStringLiteral("Say the prompts and verdicts aloud, in the pupil's language, through the speech service."));
    parser.addOption(readAloud);
    // An argument the program does not know is passed over, as it always was:
    // a launcher that adds one still opens the window.
    if (!parser.parse(arguments))
        qWarning("%s: ignored", qPrintable(parser.errorText()));
    if (parser.isSet(help))
        parser.showHelp();
    return {.readAloud = parser.isSet(readAloud)};
}

}  // namespace addizione
