// SPDX-License-Identifier: GPL-3.0-or-later

// What the voice of each language is handed for what the window shows: the
// operation in words, numbers as a pupil says them, everything else as shown.

#include "lang/spoken_text.h"
#include "tests/support/expected_texts.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace testing = addizione::testing;

class SpokenTextTest : public QObject {
    Q_OBJECT

private slots:
    void spokenAsAPupilSaysIt_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        const QLocale::Language it = QLocale::Italian, fr = QLocale::French, en = QLocale::English,
                                es = QLocale::Spanish, pt = QLocale::Portuguese;
        // clang-format off
        // The praise of 9 + 8, as each language shows it.
        QTest::newRow("it praise") << it << u"L'operazione era giusta: 9 + 8 = 17"_s << u"L'operazione era giusta: 9 più 8 uguale 17"_s;
        QTest::newRow("fr praise") << fr << u"L'operation était juste: 9 + 8 = 17"_s << u"L'operation était juste: 9 plusse 8 égale 17"_s;
        QTest::newRow("en praise") << en << u"The operation was right:  9 + 8 = 17"_s << u"The operation was right:  9 plus 8 equals 17"_s;
        QTest::newRow("es praise") << es << u"La operaciòn es justa: 9 + 8 = 17"_s << u"La operaciòn es justa: 9 más 8 igual a 17"_s;
        QTest::newRow("pt praise") << pt << u"A operação estava correcta: 9 + 8 = 17"_s << u"A operação estava correcta: 9 mais 8 igual a 17"_s;

        // Numbers up to nine digits stay numbers, which every voice names.
        QTest::newRow("it nine digits") << it << u"La somma è 999999999"_s << u"La somma è 999999999"_s;
        QTest::newRow("es a thousand") << es << u"La suma es : 1000"_s << u"La suma es : 1000"_s;
        // A longer number, digit by digit: Spanish would say "uno mil millones".
        QTest::newRow("es ten digits") << es << u"La suma es : 1000000000"_s << u"La suma es : 1 0 0 0 0 0 0 0 0 0"_s;
        QTest::newRow("pt long addends") << pt << u"A operação estava correcta: 1234567890 + 1 = 1234567891"_s
                                        << u"A operação estava correcta: 1 2 3 4 5 6 7 8 9 0 mais 1 igual a 1 2 3 4 5 6 7 8 9 1"_s;
        // Zeros typed in front of a number are not said; a zero stays a zero.
        QTest::newRow("it leading zeros") << it << u"L'operazione era giusta: 007 + 0 = 0007"_s << u"L'operazione era giusta: 7 più 0 uguale 7"_s;
        QTest::newRow("en all zeros") << en << u"The operation was right:  000 + 00 = 0"_s << u"The operation was right:  0 plus 0 equals 0"_s;
        QTest::newRow("fr zeros before a long number") << fr << u"0000000000123"_s << u"123"_s;

        // The counters and the sum keep their blanks; a count stays a number.
        QTest::newRow("it errors") << it << u"Errori   1"_s << u"Errori   1"_s;
        QTest::newRow("es questions") << es << u"Preguntas  32767"_s << u"Preguntas  32767"_s;
        QTest::newRow("en sum") << en << u"The sum is:  17"_s << u"The sum is:  17"_s;
        // Texts with no number or sign are handed over as shown.
        const QString frWrong = testing::textsOf(testing::Language::French).wrongText;
        const QString itPrompt = testing::textsOf(testing::Language::Italian).writeResultText;
        QTest::newRow("fr wrong answer") << fr << frWrong << frWrong;
        QTest::newRow("it prompt") << it << itPrompt << itPrompt;
        QTest::newRow("empty") << pt << QString() << QString();
        // A sum past what a double holds is shown as "inf", and said so.
        QTest::newRow("en infinite sum") << en << u"The sum is:  inf"_s << u"The sum is:  inf"_s;
        // clang-format on
    }

    void spokenAsAPupilSaysIt()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(addizione::lang::spokenText(language, shown), spoken);
    }

    // A pasted run of digits of any length, said one digit at a time.
    void aVeryLongNumberIsSaidDigitByDigit()
    {
        const QString spoken = addizione::lang::spokenText(QLocale::Italian, QString(400, u'7'));
        QCOMPARE(spoken, QStringList(400, QStringLiteral("7")).join(u' '));
    }
};

QTEST_GUILESS_MAIN(SpokenTextTest)
#include "spoken_text_test.moc"
