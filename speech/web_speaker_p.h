// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// In the browser: a speaker over the page's speech synthesis
// (window.speechSynthesis). The browser speaks on its own, so nothing here
// waits: a text is handed to it when the one before has ended, as the
// browser tells. The voice of each language is chosen among the browser's as
// among the speech service's on Linux (voice_choice.h); where the browser has
// none for a language, its texts are left out and standard error says so once.

#include "speech/speaker.h"

#include <QSet>
#include <QString>

#include <deque>
#include <optional>

namespace addizione::speech {

class WebSpeaker final : public Speaker {
public:
    WebSpeaker();
    ~WebSpeaker() override;

    void say(Turn turn) override;
    void sayName(const QString& name, const QString& language) override;

    // The browser has ended the utterance of this number, said or cut short.
    void ended(int utterance);

private:
    void next();
    void cutShort();

    std::deque<Text> waiting_;
    std::optional<Text> current_;  // handed to the browser, not yet ended
    int utterance_ = 0;            // the number of the last handed over
    QSet<QString> voiceless_;      // languages said to have no voice
};

}  // namespace addizione::speech
