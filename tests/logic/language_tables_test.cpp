// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every language as its table holds it, against the texts the
// window must show (tests/support/expected_texts.h). A choice of language
// takes the table whole, with the date text composed from its prefix.

#include "lang/language_tables.h"
#include "lang/texts.h"
#include "tests/support/expected_texts.h"

#include <QTest>

#include <array>

using addizione::lang::LanguageTable;
namespace testing = addizione::testing;

namespace {

// Each text's place in the program's table, in the order of testing::textKeys.
// clang-format off
const std::array<QString LanguageTable::*, 27> members{
    &LanguageTable::chooseHintText, &LanguageTable::checkText, &LanguageTable::executeText,
    &LanguageTable::commentsText, &LanguageTable::writeResultText, &LanguageTable::writeFirstText,
    &LanguageTable::writeSecondText, &LanguageTable::rightText, &LanguageTable::wrongText,
    &LanguageTable::errorsWord, &LanguageTable::sumIsText, &LanguageTable::datePrefix,
    &LanguageTable::questionsZeroText, &LanguageTable::errorsZeroText, &LanguageTable::questionsWord,
    &LanguageTable::timePrefix, &LanguageTable::nowCheckText, &LanguageTable::within10Text,
    &LanguageTable::within20Text, &LanguageTable::within100Text, &LanguageTable::within1000Text,
    &LanguageTable::iChooseText, &LanguageTable::titleText, &LanguageTable::resetText,
    &LanguageTable::cleanText, &LanguageTable::choiceText, &LanguageTable::pcChoosesText,
};
// clang-format on

const std::array<const LanguageTable*, 5> tables{&addizione::lang::italian, &addizione::lang::french,
                                                 &addizione::lang::english, &addizione::lang::spanish,
                                                 &addizione::lang::portuguese};

}  // namespace

class LanguageTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageHasItsTexts_data()
    {
        QTest::addColumn<testing::Language>("language");
        for (const testing::Language language : testing::languages)
            QTest::newRow(qUtf8Printable(testing::controlsOf(language).englishName)) << language;
    }

    void everyLanguageHasItsTexts()
    {
        QFETCH(testing::Language, language);
        const LanguageTable& table = *tables[std::size_t(language)];
        const testing::ExpectedTexts& expected = testing::textsOf(language);
        for (std::size_t key = 0; key < members.size(); ++key) {
            const testing::TextKey& text = testing::textKeys[key];
            QVERIFY2(table.*members[key] == expected.*text.text, text.name.data());
        }
    }

    void theTextsOfALanguageAreItsTableWithTheDate_data() { everyLanguageHasItsTexts_data(); }

    void theTextsOfALanguageAreItsTableWithTheDate()
    {
        QFETCH(testing::Language, language);
        const LanguageTable& table = *tables[std::size_t(language)];
        const addizione::lang::Texts texts = addizione::lang::textsFor(table, QStringLiteral("12/12/26"));
        for (std::size_t key = 0; key < members.size(); ++key)
            QVERIFY2(texts.*members[key] == table.*members[key], testing::textKeys[key].name.data());
        QCOMPARE(texts.dateText, table.datePrefix + QStringLiteral("12/12/26"));
    }

    void everyTextIsEmptyBeforeTheFirstChoice()
    {
        const addizione::lang::Texts none{};
        for (std::size_t key = 0; key < members.size(); ++key)
            QVERIFY2((none.*members[key]).isEmpty(), testing::textKeys[key].name.data());
        QVERIFY(none.dateText.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LanguageTablesTest)
#include "language_tables_test.moc"
