#include "exercise/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using addizione::exercise::numberValue;
using addizione::exercise::plainText;
using addizione::exercise::signedText;

TEST(NumberValue, ReadsTheNumberATextBeginsWith)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},       {" ", 0},        {"abc", 0},     {"7", 7},       {"0", 0},
        {"00", 0},     {"125", 125},    {" 14", 14},    {"  3", 3},     {"-3", -3},
        {"+4", 4},     {"12abc", 12},   {"1 2", 1},     {"1.5", 1.5},   {"1.2.3", 1.2},
        {".", 0},      {"..", 0},       {"5.", 5},      {"-", 0},       {" -0", 0},
        {"99999", 99999}, {"999999", 999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberValue(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
    EXPECT_FALSE(std::signbit(numberValue(QStringLiteral("-0"))));
}

TEST(NumberValue, ReadsBackWhatTheNumberTextsWrite)
{
    for (double value : {0.0, 1.0, 9.0, 10.0, 14.0, 999.0, 1000.0, 1999.0, 2000.0, -1.0, -3.0, 123456789.0})
    {
        EXPECT_EQ(numberValue(signedText(value)), value);
        EXPECT_EQ(numberValue(plainText(value)), value);
    }
}

TEST(NumberValue, NeverFailsOnAHugePastedRunOfDigits)
{
    EXPECT_EQ(numberValue(QString(400, u'9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numberValue(QString(1 << 20, u'1')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numberValue(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0);
    EXPECT_DOUBLE_EQ(numberValue(QString(300, u'9')), 1e300);
}

TEST(NumberTexts, WriteWholeValuesWithoutPointOrGrouping)
{
    const struct {
        double value;
        const char* plain;
        const char* withSign;
    } cases[] = {
        {0, "0", " 0"},          {7, "7", " 7"},           {14, "14", " 14"},
        {1999, "1999", " 1999"}, {-1, "-1", "-1"},          {1e15, "1000000000000000", " 1000000000000000"},
        {2.5, "2.5", " 2.5"},    {-0.0, "0", " 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainText(c.value), QString::fromLatin1(c.plain)) << c.value;
        EXPECT_EQ(signedText(c.value), QString::fromLatin1(c.withSign)) << c.value;
    }
}

TEST(NumberTexts, WriteEveryDigitOfTheLargestValues)
{
    EXPECT_EQ(plainText(1e300).size(), 301);
    EXPECT_FALSE(plainText(std::numeric_limits<double>::infinity()).isEmpty());
}
