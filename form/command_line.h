// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program's command line asks of the window.

#include "ui/window.h"

#include <QStringList>

namespace addizione {

// Reads the command line as the application holds it, Qt's own options taken
// out: --read-aloud says the prompts and verdicts aloud. --help prints the
// usage and ends the program; an unknown option is passed over, with a word
// on standard error.
ui::ReadAloud readCommandLine(const QStringList& arguments);

}  // namespace addizione
