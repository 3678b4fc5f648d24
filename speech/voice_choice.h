// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which of the speech service's voices says a language: the one of the
// system's country where that language is spoken there, else the one of the
// country whose speech the program's texts are written in, never merely the
// first the service lists.

#include <QLocale>
#include <QString>

#include <optional>
#include <span>

namespace addizione::speech {

// A voice as the service offers it.
struct VoiceOffer {
    QString name;    // as the service names it: "Portuguese (Portugal)"
    QLocale locale;  // as Qt reads the service's language tag
};

// The index in 'offers' of the voice to say 'language' with; none where no
// voice speaks it.
std::optional<std::size_t> chooseVoice(std::span<const VoiceOffer> offers, QLocale::Language language,
                                       QLocale::Territory systemCountry);

}  // namespace addizione::speech
