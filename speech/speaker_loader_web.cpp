// SPDX-License-Identifier: GPL-3.0-or-later

// In the browser: the speaker is the page's own speech synthesis (the Web
// Speech API), built into the program (web_speaker_p.h).

#include "speech/speaker_loader.h"
#include "speech/web_speaker_p.h"

namespace addizione::speech {

std::unique_ptr<Speaker> loadSpeaker() { return std::make_unique<WebSpeaker>(); }

}  // namespace addizione::speech
