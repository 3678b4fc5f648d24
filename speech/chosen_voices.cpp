// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/chosen_voices_p.h"

#include "speech/engine_connection_p.h"
#include "speech/voice_choice.h"

#include <QTextToSpeech>

#include <vector>

namespace addizione::speech {

namespace {

// The voice that says the language (voice_choice.h), among those the service
// offers for it.
std::optional<QVoice> voiceFor(QTextToSpeech& engine, QLocale::Language language)
{
    QList<QVoice> voices;
    for (const QLocale& locale : engine.availableLocales()) {
        if (locale.language() != language)
            continue;
        engine.setLocale(locale);
        voices += engine.availableVoices();
    }
    std::vector<VoiceOffer> offers;
    for (const QVoice& voice : voices)
        offers.push_back({voice.name(), voice.locale()});
    const std::optional<std::size_t> chosen = speech::chooseVoice(offers, language, QLocale::system().territory());
    return chosen ? std::optional(voices[qsizetype(*chosen)]) : std::nullopt;
}

}  // namespace

bool ChosenVoices::use(QTextToSpeech& engine, const QString& language)
{
    const QLocale::Language wanted = QLocale::codeToLanguage(language);
    auto chosen = voices_.find(wanted);
    if (chosen == voices_.end())
        chosen = voices_.emplace(wanted, voiceFor(engine, wanted)).first;
    if (!chosen->second) {
        if (!voiceless_.contains(language)) {
            voiceless_.insert(language);
            sayWhySilent(QStringLiteral("the speech service has no voice for %1 (\"%2\"), which is not read "
                                        "aloud (install speech-dispatcher-espeak-ng)")
                             .arg(QLocale::languageToString(wanted), language));
        }
        return false;
    }
    const QVoice& voice = *chosen->second;
    if (engine.voice() != voice) {
        engine.setLocale(voice.locale());
        engine.setVoice(voice);
    }
    return true;
}

}  // namespace addizione::speech
