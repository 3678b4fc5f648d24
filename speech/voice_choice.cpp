// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/voice_choice.h"

#include <QStringList>

#include <algorithm>

namespace addizione::speech {

namespace {

// The country whose speech the program's texts are written in, for each
// language: its voice is the one to use where the system's country has none.
QLocale::Territory homeCountry(QLocale::Language language)
{
    switch (language) {
    case QLocale::English: return QLocale::UnitedKingdom;
    case QLocale::Portuguese: return QLocale::Portugal;
    case QLocale::French: return QLocale::France;
    case QLocale::Spanish: return QLocale::Spain;
    default: return QLocale(language).territory();
    }
}

// How well a voice fits a country: its name names the country, as
// espeak-ng's do in English, "Portuguese (Portugal)" (Qt reads that voice's
// language tag, "pt", as Brazil's, and that of "English (Caribbean)" as the
// United States'); or else Qt places its locale there.
int fit(const VoiceOffer& voice, QLocale::Territory country)
{
    QStringList names{QLocale::territoryToString(country)};
    if (country == QLocale::UnitedKingdom)
        names << QStringLiteral("Great Britain");
    if (country == QLocale::UnitedStates)
        names << QStringLiteral("America");
    if (std::any_of(names.begin(), names.end(), [&](const QString& name) { return voice.name.contains(u'(' + name); }))
        return 2;
    return voice.locale.territory() == country ? 1 : 0;
}

}  // namespace

std::optional<std::size_t> chooseVoice(std::span<const VoiceOffer> offers, QLocale::Language language,
                                       QLocale::Territory systemCountry)
{
    std::optional<std::size_t> first;
    for (const QLocale::Territory country : {systemCountry, homeCountry(language)}) {
        std::optional<std::size_t> best;
        int bestFit = 0;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            if (offers[i].locale.language() != language)
                continue;
            if (!first)
                first = i;
            const int f = fit(offers[i], country);
            if (f > bestFit) {
                best = i;
                bestFit = f;
            }
        }
        if (best)
            return best;
    }
    return first;
}

}  // namespace addizione::speech
