// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/speaker.h"

#include <memory>

namespace addizione::speech {

// The speaker of the speech plugin, installed beside the program (in the
// library folder that its installation puts next to the program's, and in the
// build tree the same way). Where the plugin cannot be loaded, says why on
// standard error and gives none.
std::unique_ptr<Speaker> loadSpeaker();

}  // namespace addizione::speech
