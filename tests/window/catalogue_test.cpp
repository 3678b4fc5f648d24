// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of language, from the panel or the menu bar, puts that language's
// texts on the controls that show them (form/language_captions.h) at once;
// before the first choice those captions are blank. The texts themselves are
// tests/logic/language_tables_test.

#include "form/language_captions.h"
#include "lang/language_tables.h"
#include "lang/locale_texts.h"
#include "window_driver.h"

#include <QTest>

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
