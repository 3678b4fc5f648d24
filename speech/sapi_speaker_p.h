// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// On Windows: a speaker over Windows' own speech interface (SAPI 5) and its
// voices, built into the program. Everything it asks of SAPI runs on a thread
// of its own, in a COM apartment of its own, so that the window never waits
// for speech, nor for a voice that hangs.

#include "speech/speaker.h"

#include <memory>

namespace addizione::speech {

std::unique_ptr<Speaker> makeSapiSpeaker();

}  // namespace addizione::speech
