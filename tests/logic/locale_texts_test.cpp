// SPDX-License-Identifier: GPL-3.0-or-later

// The date and the time of day as the system's locale writes them.

#include "lang/locale_texts.h"

#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTime>

using namespace addizione::lang;

class LocaleTextsTest : public QObject {
    Q_OBJECT

private slots:
    void timeFormatDropsTheTimeZoneFieldsOnly_data()
    {
        QTest::addColumn<QString>("longFormat");
        QTest::addColumn<QString>("withoutZone");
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
            QTest::addRow("%s", c.longFormat)
                << QString::fromLatin1(c.longFormat) << QString::fromLatin1(c.withoutZone);
    }

    void timeFormatDropsTheTimeZoneFieldsOnly()
    {
        QFETCH(QString, longFormat);
        QFETCH(QString, withoutZone);
        QCOMPARE(timeFormatWithoutZone(longFormat), withoutZone);
    }

    void timeOfDayHasHoursMinutesAndSecondsAndNoZone()
    {
        const QTime time(10, 23, 45);
        QCOMPARE(timeOfDayText(QLocale::c(), time), QStringLiteral("10:23:45"));
        QCOMPARE(timeOfDayText(QLocale(QLocale::Italian, QLocale::Italy), time), QStringLiteral("10:23:45"));
        QVERIFY(timeOfDayText(QLocale(QLocale::English, QLocale::UnitedStates), time).startsWith(u"10:23:45"));
    }

    void todayIsTheLocalesShortDate()
    {
        const QDate date(2026, 12, 12);
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        QCOMPARE(todayText(italian, date), italian.toString(date, QLocale::ShortFormat));
        QVERIFY(todayText(italian, date).contains(u"12"));
    }
};

QTEST_GUILESS_MAIN(LocaleTextsTest)
#include "locale_texts_test.moc"
