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
        {"H:mm:ss (t)", "H:mm:ss"},
        {"APh:mm:ss [t]", "APh:mm:ss"},
        {"HH:mm:ss, t", "HH:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},
        {"t APh:mm:ss", "APh:mm:ss"},
        {"h:mm:ss (t) AP", "h:mm:ss AP"},
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
        {"HH:mm:ss '(t)' t", "HH:mm:ss '(t)'"},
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

// Every locale Qt knows: the time of day keeps hours, minutes and seconds, and
// nothing of the zone is left, neither its name nor the brackets, separators
// and blanks that stood around it.
TEST(TimeOfDay, LeavesNoTraceOfTheZoneInAnyLocale)
{
    const QTime time(10, 23, 45);
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& locale : locales) {
        const QString text = timeOfDayText(locale, time);
        const QString zone = locale.toString(time, QStringLiteral("t"));
        SCOPED_TRACE(QStringLiteral("%1 [%2] gives [%3]")
                         .arg(locale.name(), locale.timeFormat(QLocale::LongFormat), text)
                         .toStdString());
        for (int part : {23, 45})
            EXPECT_TRUE(text.contains(locale.toString(part)));
        EXPECT_TRUE(text.contains(locale.toString(10)));
        if (!zone.isEmpty()) {
            EXPECT_FALSE(text.contains(zone));
        }
        EXPECT_EQ(text, text.trimmed());
        EXPECT_FALSE(text.contains(u"  "));
        EXPECT_FALSE(text.endsWith(u',') || text.startsWith(u','));
        EXPECT_EQ(text.count(u'('), text.count(u')'));
        EXPECT_EQ(text.count(u'['), text.count(u']'));
        EXPECT_FALSE(text.contains(u"()") || text.contains(u"[]") || text.contains(u"( )"));
    }
}

TEST(Today, IsTheLocalesShortDate)
{
    const QDate date(2026, 12, 12);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(todayText(italian, date), italian.toString(date, QLocale::ShortFormat));
    EXPECT_TRUE(todayText(italian, date).contains(u"12"));
}
