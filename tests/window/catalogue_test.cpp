// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of language, from the panel or the menu bar, puts that language's
// texts on the controls that show them (form/language_captions.h) at once;
// before the first choice those captions are blank. The time label takes the
// language's prefix at once, but for Spanish, where it waits for the clock's
// next tick. The texts themselves are tests/logic/language_tables_test.

#include "form/language_captions.h"
#include "lang/language_tables.h"
#include "lang/locale_texts.h"
#include "window_driver.h"

#include <QTest>
#include <QTimer>

#include <array>

using addizione::LanguageCaption;
using addizione::languageCaptions;
using addizione::lang::LanguageTable;
using addizione::testing::WindowDriver;

namespace {

QString nameOf(const LanguageCaption& caption)
{
    return QString::fromUtf8(caption.control.data(), qsizetype(caption.control.size()));
}

const std::array<const LanguageTable*, 5> tables{&addizione::lang::italian, &addizione::lang::french,
                                                 &addizione::lang::english, &addizione::lang::spanish,
                                                 &addizione::lang::portuguese};

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

    void compareCaptions(const LanguageTable& table)
    {
        for (const LanguageCaption& caption : languageCaptions)
            QVERIFY2(driver->caption(nameOf(caption)) == table.*caption.text, qPrintable(nameOf(caption)));
        QCOMPARE(driver->caption(QStringLiteral("giorno")), table.datePrefix + addizione::lang::todayText());
    }

private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void everyCaptionOfTheLanguageIsBlankBeforeTheFirstChoice()
    {
        for (const LanguageCaption& caption : languageCaptions)
            QVERIFY2(driver->caption(nameOf(caption)).trimmed().isEmpty(), qPrintable(nameOf(caption)));
    }

    void aChoiceLoadsItsLanguage_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<bool>("timeAtOnce");
        // clang-format off
        QTest::newRow("Italian") << 0 << "cmdItaliano" << "italiano" << true;
        QTest::newRow("French") << 1 << QString::fromUtf8("CmdFrançais") << "francais" << true;
        QTest::newRow("English") << 2 << "CmdEnglish" << "English" << true;
        QTest::newRow("Spanish") << 3 << QString::fromUtf8("CmdEspañol") << "Spagnolo" << false;
        QTest::newRow("Portuguese") << 4 << "cmdPortuguese" << "portoghese" << true;
        // clang-format on
    }

    void aChoiceLoadsItsLanguage()
    {
        QFETCH(int, column);
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        QFETCH(bool, timeAtOnce);
        const LanguageTable& table = *tables[std::size_t(column)];
        // The clock stands still: only the choice writes the time label.
        driver->find<QTimer>(QStringLiteral("Timer1"))->stop();
        // From the panel first, then the menu bar after another language.
        driver->click(button);
        compareCaptions(table);
        const bool afterItalian = column != 0;
        driver->clickMenu(afterItalian ? QStringLiteral("italiano") : QStringLiteral("English"));
        driver->clickMenu(menuItem);
        compareCaptions(table);
        const LanguageTable& before = afterItalian ? addizione::lang::italian : addizione::lang::english;
        QVERIFY(driver->caption(QStringLiteral("ora")).startsWith((timeAtOnce ? table : before).timePrefix));
    }
};

QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
