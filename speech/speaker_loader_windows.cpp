// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows: the speaker is Windows' own speech interface (SAPI 5), built
// into the program (sapi_speaker_p.h); it loads SAPI only when the window is
// to read aloud.

#include "speech/sapi_speaker_p.h"
#include "speech/speaker_loader.h"

namespace addizione::speech {

std::unique_ptr<Speaker> loadSpeaker() { return makeSapiSpeaker(); }

}  // namespace addizione::speech
