// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of language, from the panel or the menu bar, puts that language's
// texts on the controls that show them at once; before the first choice those
// captions are blank. The texts themselves are tests/logic/language_tables_test.

#include "lang/language_tables.h"
#include "lang/locale_texts.h"
#include "window_driver.h"

#include <QTest>

#include <array>

using addizione::lang::LanguageTable;
using addizione::testing::WindowDriver;

namespace {

// The captions a choice writes, by control, and the entry each shows.
struct Caption {
    const char* control;
    QString LanguageTable::*entry;
};

const Caption captions[] = {
    {"controlla", &LanguageTable::checkText},   {"esegui", &LanguageTable::executeText},
    {"Label5", &LanguageTable::chooseHintText}, {"Label4", &LanguageTable::titleText},
    {"errori", &LanguageTable::errorsZeroText}, {"domande", &LanguageTable::questionsZeroText},
    {"Azzera", &LanguageTable::resetText},      {"pulisci", &LanguageTable::cleanText},
    {"Frame2", &LanguageTable::choiceText},     {"Frame1", &LanguageTable::pcChoosesText},
    {"sceltamia", &LanguageTable::iChooseText}, {"computer", &LanguageTable::pcChoosesText},
    {"Option1", &LanguageTable::within10Text},  {"Option2", &LanguageTable::within20Text},
    {"Option3", &LanguageTable::within100Text}, {"Option4", &LanguageTable::within1000Text},
};

const std::array<const LanguageTable*, 5> tables{&addizione::lang::italian, &addizione::lang::french,
                                                 &addizione::lang::english, &addizione::lang::spanish,
                                                 &addizione::lang::portuguese};

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

    void compareCaptions(const LanguageTable& table)
    {
        for (const Caption& caption : captions)
            QVERIFY2(driver->caption(QString::fromUtf8(caption.control)) == table.*caption.entry, caption.control);
        QCOMPARE(driver->caption(QStringLiteral("giorno")), table.datePrefix + addizione::lang::todayText());
    }

private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void everyCaptionOfTheLanguageIsBlankBeforeTheFirstChoice()
    {
        for (const Caption& caption : captions)
            QVERIFY2(driver->caption(QString::fromUtf8(caption.control)).trimmed().isEmpty(), caption.control);
    }

    void aChoiceLoadsItsLanguage_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        // clang-format off
        QTest::newRow("Italian") << 0 << "cmdItaliano" << "italiano";
        QTest::newRow("French") << 1 << QString::fromUtf8("CmdFrançais") << "francais";
        QTest::newRow("English") << 2 << "CmdEnglish" << "English";
        QTest::newRow("Spanish") << 3 << QString::fromUtf8("CmdEspañol") << "Spagnolo";
        QTest::newRow("Portuguese") << 4 << "cmdPortuguese" << "portoghese";
        // clang-format on
    }

    void aChoiceLoadsItsLanguage()
    {
        QFETCH(int, column);
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        const LanguageTable& table = *tables[std::size_t(column)];
        // From the panel first, then the menu bar after another language.
        driver->click(button);
        compareCaptions(table);
        driver->clickMenu(column == 0 ? QStringLiteral("English") : QStringLiteral("italiano"));
        driver->clickMenu(menuItem);
        compareCaptions(table);
    }
};

QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
