// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of numbers as the boxes and captions write them, and the values
// the handlers read back from them.

#include "exercise/number_text.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using addizione::exercise::numberValue;
using addizione::exercise::plainText;
using addizione::exercise::signedText;

namespace {
// Values are compared exactly, as the handlers compare them (QCOMPARE would
// let doubles differ in their twelfth digit).
QByteArray mismatch(double actual, double expected)
{
    return QByteArray::number(actual, 'g', 17) + " instead of " + QByteArray::number(expected, 'g', 17);
}
}  // namespace

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void numberValueReadsTheNumberATextBeginsWith_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const struct {
            const char* text;
            double value;
        } cases[] = {
            {"", 0},      {" ", 0},     {"abc", 0},       {"7", 7},           {"0", 0},  {"00", 0},
            {"125", 125}, {" 14", 14},  {"  3", 3},       {"-3", -3},         {"+4", 4}, {"12abc", 12},
            {"1 2", 1},   {"1.5", 1.5}, {"1.2.3", 1.2},   {".", 0},           {"..", 0}, {"5.", 5},
            {"-", 0},     {" -0", 0},   {"99999", 99999}, {"999999", 999999},
        };
        for (const auto& c : cases)
            QTest::addRow("\"%s\"", c.text) << QString::fromLatin1(c.text) << c.value;
    }

    void numberValueReadsTheNumberATextBeginsWith()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QVERIFY2(numberValue(text) == value, mismatch(numberValue(text), value).constData());
    }

    void numberValueGivesNoNegativeZero() { QVERIFY(!std::signbit(numberValue(QStringLiteral("-0")))); }

    void numberValueReadsBackWhatTheNumberTextsWrite()
    {
        for (double value : {0.0, 1.0, 9.0, 10.0, 14.0, 999.0, 1000.0, 1999.0, 2000.0, -1.0, -3.0, 123456789.0}) {
            QVERIFY2(numberValue(signedText(value)) == value,
                     mismatch(numberValue(signedText(value)), value).constData());
            QVERIFY2(numberValue(plainText(value)) == value,
                     mismatch(numberValue(plainText(value)), value).constData());
        }
    }

    void numberValueNeverFailsOnAHugePastedRunOfDigits()
    {
        QCOMPARE(numberValue(QString(400, u'9')), std::numeric_limits<double>::infinity());
        QCOMPARE(numberValue(QString(1 << 20, u'1')), std::numeric_limits<double>::infinity());
        QVERIFY(numberValue(QStringLiteral("0.") + QString(400, u'0') + u'1') == 0.0);
        QCOMPARE(numberValue(QString(300, u'9')), 1e300);  // to within a few units in the last place
    }

    void numberTextsWriteWholeValuesWithoutPointOrGrouping_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("withSign");
        const struct {
            double value;
            const char* plain;
            const char* withSign;
        } cases[] = {
            {0, "0", " 0"},          {7, "7", " 7"},    {14, "14", " 14"},
            {1999, "1999", " 1999"}, {-1, "-1", "-1"},  {1e15, "1000000000000000", " 1000000000000000"},
            {2.5, "2.5", " 2.5"},    {-0.0, "0", " 0"},
        };
        for (const auto& c : cases)
            QTest::addRow("%s", c.withSign)
                << c.value << QString::fromLatin1(c.plain) << QString::fromLatin1(c.withSign);
    }

    void numberTextsWriteWholeValuesWithoutPointOrGrouping()
    {
        QFETCH(double, value);
        QFETCH(QString, plain);
        QFETCH(QString, withSign);
        QCOMPARE(plainText(value), plain);
        QCOMPARE(signedText(value), withSign);
    }

    void numberTextsWriteEveryDigitOfTheLargestValues()
    {
        QCOMPARE(plainText(1e300).size(), 301);
        QVERIFY(!plainText(std::numeric_limits<double>::infinity()).isEmpty());
    }

    // The conversions are the program's own, so that every system writes and
    // reads the same: here they meet the C++ library's, where it has them for
    // doubles, on values of every size and on random ones.
    void numberTextsAreTheCppLibrarysWhereItHasThem()
    {
#if defined(__cpp_lib_to_chars)
        const auto standard = [](double value) {
            std::array<char, 400> buffer{};
            const bool whole = std::trunc(value) == value;
            const auto result =
                whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 0)
                      : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
            return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
        };
        std::vector<double> values = {
            1,
            -1,
            0.1,
            0.5,
            2.5,
            1.0 / 3,
            123.456,
            1e-5,
            1.5e-5,
            1e-7,
            1e-300,
            5e-324,
            1e15,
            1e16,
            1e21,
            1e22,
            1e23,
            1.5e300,
            9007199254740993.0,
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::epsilon(),
            0.000123,
            123456.789e3,
            1e-4,
            1234.5678e-10,
        };
        auto random = QRandomGenerator(20260101);
        for (int i = 0; i < 5000; ++i) {
            const double value = std::bit_cast<double>(random.generate64());
            if (std::isfinite(value))
                values.push_back(value);
            values.push_back(double(random.bounded(1 << 30)) / (1 << random.bounded(31)));
        }
        for (double value : values) {
            QCOMPARE(plainText(value), standard(value));
            // A box's number has no exponent.
            const std::string text = standard(value).toStdString();
            if (text.find('e') != std::string::npos)
                continue;
            double read = 0;
            std::from_chars(text.data(), text.data() + text.size(), read);
            QVERIFY2(numberValue(QString::fromStdString(text)) == read,
                     mismatch(numberValue(QString::fromStdString(text)), read).constData());
        }
#else
        QSKIP("this C++ library converts no doubles to text");
#endif
    }

    void numberValueRoundsLongTextsAsTheCppLibraryDoes()
    {
#if defined(__cpp_lib_to_chars)
        auto random = QRandomGenerator(20260102);
        for (int i = 0; i < 2000; ++i) {
            std::string text = std::to_string(random.bounded(1, 10));
            for (int digits = random.bounded(30); digits > 0; --digits)
                text += char('0' + random.bounded(10));
            if (text.size() > 1 && random.bounded(2) == 1)
                text.insert(std::size_t(random.bounded(1, int(text.size()))), 1, '.');
            double read = 0;
            std::from_chars(text.data(), text.data() + text.size(), read);
            QVERIFY2(numberValue(QString::fromStdString(text)) == read,
                     (text + ": " + mismatch(numberValue(QString::fromStdString(text)), read).toStdString()).c_str());
        }
#else
        QSKIP("this C++ library reads no doubles from text");
#endif
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
