// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Inside the speech plugin: the voice each language is said in, chosen
// once per connection among those the service offers (voice_choice.h).

#include <QLocale>
#include <QSet>
#include <QString>
#include <QVoice>

#include <map>
#include <optional>

class QTextToSpeech;

namespace addizione::speech {

class ChosenVoices {
public:
    // Sets the engine to the voice chosen for the language (BCP 47), every
    // time: the engine's own idea of its locale may not be the service's.
    // False where the service has no voice for it, which standard error says
    // once for each language.
    bool use(QTextToSpeech& engine, const QString& language);

    // For a new connection, whose service may offer other voices.
    void forget() { voices_.clear(); }

private:
    std::map<QLocale::Language, std::optional<QVoice>> voices_;  // chosen for each language, or none
    QSet<QString> voiceless_;                                    // languages said to have no voice
};

}  // namespace addizione::speech
