// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// On Windows: the voices of Windows' speech interface (SAPI 5), and the one
// each language is said in, chosen among them as on Linux (voice_choice.h).
// Used on the speaker's thread alone, in its COM apartment.

#include <QSet>
#include <QString>

#include <windows.h>

#include <sapi.h>
#include <wrl/client.h>

#include <map>
#include <vector>

namespace addizione::speech {

// Says on standard error why the window is silent, or a part of it.
void sayWhySilent(const QString& why);

class SapiVoices {
public:
    // Lists Windows' voices: every voice token, with the language and the
    // name its attributes give. A token without a language is left out.
    void list();

    // The voice to say the language (BCP 47) in; none where Windows has none,
    // which standard error says once for each language.
    ISpObjectToken* voiceFor(const QString& language);

private:
    struct Voice {
        Microsoft::WRL::ComPtr<ISpObjectToken> token;
        QString name;
        QString tag;  // BCP 47, from the first of the token's LCIDs
    };
    std::vector<Voice> voices_;
    std::map<QString, ISpObjectToken*> chosen_;  // for each language asked for; null: none
};

}  // namespace addizione::speech
