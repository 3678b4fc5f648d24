// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_aloud/voice.h"

#include "lang/spoken_text.h"
#include "speech/speaker.h"
#include "speech/speaker_loader.h"

#include <algorithm>

namespace addizione::read_aloud {

std::unique_ptr<Voice> Voice::load()
{
    std::unique_ptr<speech::Speaker> speaker = speech::loadSpeaker();
    return speaker ? std::make_unique<Voice>(std::move(speaker)) : nullptr;
}

Voice::Voice(std::unique_ptr<speech::Speaker> speaker) : speaker_(std::move(speaker)) {}

Voice::~Voice() = default;

// Each step of the pupil's starts afresh: what the steps before left waiting
// is dropped, and what is being said is cut short where its label changed or
// hid, where the language changed, or where the step gives a verdict. The
// verdict is said first, then the counters and the rest in the window's order.
void Voice::hear(std::span<const said::SaidToThePupil> step)
{
    std::vector<said::SaidToThePupil> labels(step.begin(), step.end());
    std::stable_partition(labels.begin(), labels.end(),
                          [](const said::SaidToThePupil& label) { return label.verdict; });
    speech::Turn turn;
    for (const said::SaidToThePupil& label : labels) {
        turn.gone.push_back(label.label);
        // Before the first choice no language is the pupil's.
        if (label.text.isEmpty() || label.language == QLocale::AnyLanguage)
            continue;
        turn.texts.push_back(
            {lang::spokenText(label.language, label.text), QLocale::languageToCode(label.language), label.label});
        turn.cutShort = turn.cutShort || label.verdict;
    }
    if (!labels.empty() && labels.front().language != language_) {
        language_ = labels.front().language;
        turn.cutShort = true;
    }
    speaker_->say(std::move(turn));
}

void Voice::nameLanguage(const said::LanguageName& language)
{
    speaker_->sayName(QString::fromUtf8(language.name), QString::fromUtf8(language.code));
}

}  // namespace addizione::read_aloud
