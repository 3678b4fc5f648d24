// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_aloud/voice.h"

#include "lang/spoken_text.h"
#include "speech/speaker.h"
#include "speech/speaker_loader.h"

namespace addizione::read_aloud {

std::unique_ptr<Voice> Voice::load()
{
    std::unique_ptr<speech::Speaker> speaker = speech::loadSpeaker();
    return speaker ? std::make_unique<Voice>(std::move(speaker)) : nullptr;
}

Voice::Voice(std::unique_ptr<speech::Speaker> speaker) : speaker_(std::move(speaker)) {}

Voice::~Voice() = default;

void Voice::hear(std::span<const ui::SaidToThePupil> said)
{
    for (const ui::SaidToThePupil& label : said) {
        // Before the first choice no language is the pupil's.
        if (!label.text.isEmpty() && label.language != QLocale::AnyLanguage)
            speaker_->say(lang::spokenText(label.language, label.text), QLocale::languageToCode(label.language));
    }
}

void Voice::nameLanguage(const ui::LanguageName& language)
{
    speaker_->sayName(QString::fromUtf8(language.name), QString::fromUtf8(language.code));
}

}  // namespace addizione::read_aloud
