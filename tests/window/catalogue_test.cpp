// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of language, from the panel or the menu bar, puts that language's
// texts on the controls that show them at once; before the first choice those
// captions are blank. The time label takes the language's prefix at once, but
// for Spanish, where it waits for the clock's next tick. What each control
// shows, as a pupil reads it: tests/support/expected_texts.h.

#include "tests/support/expected_texts.h"
#include "window_test.h"

#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTimer>

using addizione::testing::WindowTest;
namespace testing = addizione::testing;
using testing::Language;

class CatalogueTest : public WindowTest {
    Q_OBJECT

    void compareCaptions(Language language)
    {
        const testing::ExpectedTexts& texts = testing::textsOf(language);
        for (const auto& [control, text] : testing::captionsOnChoice)
            QVERIFY2(driver->caption(control) == texts.*text, qPrintable(control));
        const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(driver->caption(QStringLiteral("giorno")), texts.datePrefix + today);
    }

private slots:
    void everyCaptionOfTheLanguageIsBlankBeforeTheFirstChoice()
    {
        for (const auto& [control, text] : testing::captionsOnChoice)
            QVERIFY2(driver->caption(control).trimmed().isEmpty(), qPrintable(control));
    }

    void aChoiceLoadsItsLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("timeAtOnce");
        for (const Language language : testing::languages)
            QTest::newRow(qUtf8Printable(testing::controlsOf(language).englishName))
                << language << (language != Language::Spanish);
    }

    void aChoiceLoadsItsLanguage()
    {
        QFETCH(Language, language);
        QFETCH(bool, timeAtOnce);
        // The clock stands still: only the choice writes the time label.
        driver->find<QTimer>(QStringLiteral("Timer1"))->stop();
        // From the panel first, then the menu bar after another language.
        driver->click(testing::controlsOf(language).panelButton);
        compareCaptions(language);
        const Language other = language == Language::Italian ? Language::English : Language::Italian;
        driver->clickMenu(testing::controlsOf(other).menuItem);
        driver->clickMenu(testing::controlsOf(language).menuItem);
        compareCaptions(language);
        const Language shownTime = timeAtOnce ? language : other;
        QVERIFY(driver->caption(QStringLiteral("ora")).startsWith(testing::textsOf(shownTime).timePrefix));
    }
};

QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
