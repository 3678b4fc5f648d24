#include "lang/locale_texts.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

using namespace addizione::lang;

TEST(TimeFormat, DropsTheTimeZoneFieldsOnly)
{
    const struct {
        const char* longFormat;
        const char* withoutZone;
    } cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"HH:mm:ss tttt", "HH:mm:ss"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
        {"HH:mm:ss 'o''t' t", "HH:mm:ss 'o''t'"},
        {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeFormatWithoutZone(QString::fromLatin1(c.longFormat)), QString::fromLatin1(c.withoutZone))
            << c.longFormat;
}

TEST(TimeOfDay, HasHoursMinutesAndSecondsAndNoZone)
{
    const QTime time(10, 23, 45);
    EXPECT_EQ(timeOfDayText(QLocale::c(), time), QStringLiteral("10:23:45"));
    EXPECT_EQ(timeOfDayText(QLocale(QLocale::Italian, QLocale::Italy), time), QStringLiteral("10:23:45"));
    EXPECT_TRUE(timeOfDayText(QLocale(QLocale::English, QLocale::UnitedStates), time).startsWith(u"10:23:45"));
}

TEST(Today, IsTheLocalesShortDate)
{
    const QDate date(2026, 12, 12);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(todayText(italian, date), italian.toString(date, QLocale::ShortFormat));
    EXPECT_TRUE(todayText(italian, date).contains(u"12"));
}
