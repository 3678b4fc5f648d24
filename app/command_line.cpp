// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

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
    const QCommandLineOption digitPad(
        QStringLiteral("digit-pad"),
        QStringLiteral("Show a pad of digit keys for fingers (shown by itself where there is a touch screen)."));
    const QCommandLineOption noDigitPad(QStringLiteral("no-digit-pad"),
                                        QStringLiteral("Keep the digit pad hidden, also on a touch screen."));
    parser.addOptions({readAloud, digitPad, noDigitPad});
    // An argument the program does not know is passed over, as it always was:
    // a launcher that adds one still opens the window.
    if (!parser.parse(arguments))
        qWarning("%s: ignored", qPrintable(parser.errorText()));
    if (parser.isSet(help))
        parser.showHelp();

    CommandLine commandLine{.readAloud = parser.isSet(readAloud)};
    for (const QString& name : parser.optionNames()) {
        if (digitPad.names().contains(name))
            commandLine.digitPad = DigitPad::Shown;
        else if (noDigitPad.names().contains(name))
            commandLine.digitPad = DigitPad::Hidden;
    }
    return commandLine;
}

}  // namespace addizione
