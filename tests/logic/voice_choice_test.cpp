// SPDX-License-Identifier: GPL-3.0-or-later

// The voice each language is read in, from the voices espeak-ng offers through
// speech-dispatcher in Debian 12 (spd-say -o espeak-ng -L, its variants left
// out), each with the locale Qt reads from the service's language tag: the
// system's country where it speaks the language, else the country whose
// speech the texts are written in, never merely the first listed.

#include "speech/voice_choice.h"

#include <QTest>

#include <vector>

using addizione::speech::VoiceOffer;

namespace {

// In the service's order.
std::vector<VoiceOffer> espeakNg()
{
    // clang-format off
    const std::pair<const char*, const char*> listed[] = {
        {"English (Caribbean)", "en-029"}, {"English (Great Britain)", "en-GB"},
        {"English (Scotland)", "en-GB-SCOTLAND"}, {"English (Lancaster)", "en-GB-X-GBCLAN"},
        {"English (West Midlands)", "en-GB-X-GBCWMD"}, {"English (Received Pronunciation)", "en-GB-X-RP"},
        {"English (America)", "en-US"}, {"English (America, New York City)", "en-US-NYC"},
        {"Spanish (Spain)", "es"}, {"Spanish (Latin America)", "es-419"},
        {"French (Belgium)", "fr-BE"}, {"French (Switzerland)", "fr-CH"}, {"French (France)", "fr-FR"},
        {"Italian", "it"},
        {"Portuguese (Portugal)", "pt"}, {"Portuguese (Brazil)", "pt-BR"},
    };
    // clang-format on
    std::vector<VoiceOffer> offers;
    for (const auto& [name, tag] : listed)
        offers.push_back({QString::fromLatin1(name), QLocale(QString::fromLatin1(tag))});
    return offers;
}

}  // namespace

class VoiceChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void eachLanguageHasTheVoiceOfItsCountry_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Territory>("system");
        QTest::addColumn<QString>("voice");
        const auto row = [](const char* name, QLocale::Language language, QLocale::Territory system,
                            const char* voice) {
            QTest::newRow(name) << language << system << QString::fromLatin1(voice);
        };
        // Outside the five languages' countries (the C locale among them):
        // the home country's voice.
        for (const QLocale::Territory system : {QLocale::AnyTerritory, QLocale::Taiwan, QLocale::Egypt}) {
            const QByteArray country = QLocale::territoryToString(system).toLatin1();
            row("Italian, " + country, QLocale::Italian, system, "Italian");
            row("French, " + country, QLocale::French, system, "French (France)");
            row("English, " + country, QLocale::English, system, "English (Great Britain)");
            row("Spanish, " + country, QLocale::Spanish, system, "Spanish (Spain)");
            row("Portuguese, " + country, QLocale::Portuguese, system, "Portuguese (Portugal)");
        }
        // The system's country where it speaks the language, whether the
        // voice's name or its locale says so.
        row("English in the United States", QLocale::English, QLocale::UnitedStates, "English (America)");
        row("English in Great Britain", QLocale::English, QLocale::UnitedKingdom, "English (Great Britain)");
        row("Portuguese in Brazil", QLocale::Portuguese, QLocale::Brazil, "Portuguese (Brazil)");
        row("French in Switzerland", QLocale::French, QLocale::Switzerland, "French (Switzerland)");
        row("French in Belgium", QLocale::French, QLocale::Belgium, "French (Belgium)");
        // A country with no voice of its own for the language: the home
        // country's, not the first listed.
        row("English in Italy", QLocale::English, QLocale::Italy, "English (Great Britain)");
        row("Portuguese in the United States", QLocale::Portuguese, QLocale::UnitedStates, "Portuguese (Portugal)");
        row("Spanish in Mexico", QLocale::Spanish, QLocale::Mexico, "Spanish (Spain)");
    }

    void eachLanguageHasTheVoiceOfItsCountry()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Territory, system);
        QFETCH(QString, voice);
        const std::vector<VoiceOffer> offers = espeakNg();
        const std::optional<std::size_t> chosen = addizione::speech::chooseVoice(offers, language, system);
        QVERIFY(chosen);
        QCOMPARE(offers[*chosen].name, voice);
    }

    void aLanguageWithoutAVoiceHasNone()
    {
        std::vector<VoiceOffer> offers = espeakNg();
        std::erase_if(offers, [](const VoiceOffer& offer) { return offer.locale.language() == QLocale::Portuguese; });
        QVERIFY(!addizione::speech::chooseVoice(offers, QLocale::Portuguese, QLocale::Portugal));
        QVERIFY(!addizione::speech::chooseVoice({}, QLocale::Italian, QLocale::Italy));
    }

    // A service whose voices name no country: the first of the language.
    void withoutACountryTheFirstOfTheLanguage()
    {
        const std::vector<VoiceOffer> offers{{QStringLiteral("it"), QLocale(QStringLiteral("it"))},
                                             {QStringLiteral("en"), QLocale(QStringLiteral("en"))},
                                             {QStringLiteral("en2"), QLocale(QStringLiteral("en"))}};
        QCOMPARE(addizione::speech::chooseVoice(offers, QLocale::English, QLocale::Italy),
                 std::optional<std::size_t>(1));
    }
};

QTEST_GUILESS_MAIN(VoiceChoiceTest)
#include "voice_choice_test.moc"
