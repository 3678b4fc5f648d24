// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program put together, once for the program itself, the tests' window
// driver and the start-up benchmark: what the window needs of the whole
// process, the window object, and those who pass on what it says to the
// pupil: the screen reader and, where the command line asks for it, the
// voice.

#include "app/command_line.h"
#include "form/form1.h"
#include "read_aloud/voice.h"

#include <memory>

namespace addizione {

class Program {
public:
    // Sets up the process for the window (Qt's application object exists),
    // loads the voice where the command line asks for it (where the speech
    // plugin cannot be loaded, the window works as without it), builds the
    // window object and connects its listeners.
    explicit Program(const CommandLine& commandLine);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the window's start-up and shows it, with the digit pad as the
    // command line has it.
    void start() { form_.start(digitPad_); }

    Form1& form() { return form_; }
    const Form1& form() const { return form_; }
    // The voice, where the window reads aloud; else none.
    read_aloud::Voice* voice() const { return voice_.get(); }

private:
    std::unique_ptr<read_aloud::Voice> voice_;  // outlives the window it listens to
    Form1 form_;
    DigitPad digitPad_;
};

}  // namespace addizione
