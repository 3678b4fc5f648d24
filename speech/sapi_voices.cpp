// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/sapi_voices_p.h"

#include "speech/voice_choice.h"

#include <QCoreApplication>
#include <QLocale>

#include <sphelper.h>

namespace addizione::speech {

using Microsoft::WRL::ComPtr;

namespace {

// A value of the token's Attributes key. Read through the key, not the
// token's own GetStringValue, which not every SAPI has.
QString attribute(ISpObjectToken& token, const wchar_t* name)
{
    ComPtr<ISpDataKey> attributes;
    wchar_t* value = nullptr;
    if (FAILED(token.OpenKey(L"Attributes", &attributes)) || FAILED(attributes->GetStringValue(name, &value)))
        return {};
    QString text = QString::fromWCharArray(value);
    CoTaskMemFree(value);
    return text;
}

// The language tag of the first of the token's languages, which it gives as
// hexadecimal LCIDs, separated by semicolons ("809;409").
QString languageTag(const QString& lcids)
{
    bool ok = false;
    const LCID lcid = lcids.section(u';', 0, 0).trimmed().toUInt(&ok, 16);
    wchar_t tag[LOCALE_NAME_MAX_LENGTH] = {};
    if (!ok || LCIDToLocaleName(lcid, tag, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    return QString::fromWCharArray(tag);
}

}  // namespace

void sayWhySilent(const QString& why)
{
    qWarning("%s: cannot read aloud: %s", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
}

void SapiVoices::list()
{
    voices_.clear();
    chosen_.clear();
    // Every token, with no attributes asked for: the attributes are read
    // here, the same way on every Windows.
    ComPtr<IEnumSpObjectTokens> tokens;
    if (FAILED(SpEnumTokens(SPCAT_VOICES, nullptr, nullptr, &tokens)))
        return;
    ComPtr<ISpObjectToken> token;
    while (tokens->Next(1, &token, nullptr) == S_OK) {
        const QString tag = languageTag(attribute(*token.Get(), L"Language"));
        if (!tag.isEmpty())
            voices_.push_back({token, attribute(*token.Get(), L"Name"), tag});
        token.Reset();
    }
}

ISpObjectToken* SapiVoices::voiceFor(const QString& language)
{
    const auto known = chosen_.find(language);
    if (known != chosen_.end())
        return known->second;
    std::vector<VoiceOffer> offers;
    for (const Voice& voice : voices_)
        offers.push_back({voice.name, QLocale(voice.tag)});
    const QLocale::Language wanted = QLocale::codeToLanguage(language);
    const auto choice = chooseVoice(offers, wanted, QLocale::system().territory());
    ISpObjectToken* token = choice ? voices_[*choice].token.Get() : nullptr;
    if (!token)
        sayWhySilent(QStringLiteral("Windows has no voice for %1 (\"%2\"), which is not read aloud (a voice is "
                                    "added in Windows' settings: Time & language, Speech)")
                         .arg(QLocale::languageToString(wanted), language));
    chosen_.emplace(language, token);
    return token;
}

}  // namespace addizione::speech
