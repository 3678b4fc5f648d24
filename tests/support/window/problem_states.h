// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The states a problem goes through, as steps a pupil takes from the window as
// it opens, for tests that look at the window in each of them.

#include "window_driver.h"

#include <QString>

#include <functional>
#include <vector>

namespace addizione::testing {

struct ProblemState {
    QString name;
    std::function<void(WindowDriver&)> steps;
};

// In the language of one button of the language panel: the language chosen;
// the pupil's first addend typed, then both, then their sum checked, right; the
// computer's mode with its ranges shown; a problem drawn within 20, a wrong
// sum checked, then Execute.
std::vector<ProblemState> problemStates(const QString& panelButton);

// The language panel's buttons, one for each language.
const QStringList& panelButtons();

// For a data-driven test: a "steps" column of ProblemSteps, and a row for the
// window as it opens ("start") and one for each state of problemStates in each
// language ("CmdEnglish, pupil's addends").
using ProblemSteps = std::function<void(WindowDriver&)>;
void addEveryStateInEveryLanguage();

}  // namespace addizione::testing
