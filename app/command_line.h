// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program's command line asks of the window.

#include "form/digit_pad_choice.h"

#include <QStringList>

namespace addizione {

struct CommandLine {
    bool readAloud = false;  // --read-aloud: say the prompts and verdicts aloud
    DigitPad digitPad = DigitPad::IfTouchScreen;
};

// Reads the command line as the application holds it, Qt's own options taken
// out. --help prints the usage and ends the program; an unknown option is
// passed over, with a word on standard error. Of --digit-pad and
// --no-digit-pad, the last one given counts.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace addizione
