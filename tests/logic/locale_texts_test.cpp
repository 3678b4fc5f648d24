// SPDX-License-Identifier: GPL-3.0-or-later

// The date and the time of day as the system's locale writes them.

#include "lang/locale_texts.h"

#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTime>

using namespace addizione::lang;

namespace {

// The fields of a format outside its quoted literals: runs of one ASCII
// letter ("hh", "mm", "t"), and the AM/PM marker ("AP", "ap") as one.
QStringList fieldsOf(const QString& format)
{
    QStringList fields;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c.unicode() >= 0x80 || !c.isLetter())
            continue;
        qsizetype end = i + 1;
        if (c.toLower() == u'a' && end < format.size() && format[end].toLower() == u'p')
            ++end;
        else
            while (end < format.size() && format[end] == c)
                ++end;
        fields << format.mid(i, end - i);
        i = end - 1;
    }
    return fields;
}

}  // namespace

class LocaleTextsTest : public QObject {
    Q_OBJECT

private slots:
    void clockFormatDropsTheZoneAndWhatQtCannotWrite_data()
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
            {"H:mm:ss (t)", "H:mm:ss"},
            {"APh:mm:ss [t]", "APh:mm:ss"},
            {"HH:mm:ss, t", "HH:mm:ss"},
            {"h:mm:ss AP, t", "h:mm:ss AP"},
            {"t APh:mm:ss", "APh:mm:ss"},
            {"h:mm:ss (t) AP", "h:mm:ss AP"},
            {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
            {"HH:mm:ss '(t)' t", "HH:mm:ss '(t)'"},
            // A day period Qt cannot write: its AM/PM marker on a 12-hour
            // clock, nothing on a 24-hour one.
            {"Bh:mm:ss [t]", "APh:mm:ss"},
            {"h:mm:ss B", "h:mm:ss AP"},
            {"h:mm:ss AP B", "h:mm:ss AP"},
            {"B HH:mm:ss", "HH:mm:ss"},
            // Any other letter Qt would print as it stands.
            {"HH:mm:ss (q)", "HH:mm:ss"},
            {"HH:mm:ss 'q'", "HH:mm:ss 'q'"},
        };
        for (const auto& c : cases)
            QTest::addRow("%s", c.longFormat)
                << QString::fromLatin1(c.longFormat) << QString::fromLatin1(c.withoutZone);
    }

    void clockFormatDropsTheZoneAndWhatQtCannotWrite()
    {
        QFETCH(QString, longFormat);
        QFETCH(QString, withoutZone);
        QCOMPARE(clockTimeFormat(longFormat), withoutZone);
    }

    void timeOfDayHasHoursMinutesAndSecondsAndNoZone()
    {
        const QTime time(10, 23, 45);
        QCOMPARE(timeOfDayText(QLocale::c(), time), QStringLiteral("10:23:45"));
        QCOMPARE(timeOfDayText(QLocale(QLocale::Italian, QLocale::Italy), time), QStringLiteral("10:23:45"));
        QVERIFY(timeOfDayText(QLocale(QLocale::English, QLocale::UnitedStates), time).startsWith(u"10:23:45"));
    }

    // Every locale Qt knows: the time of day keeps hours, minutes and seconds,
    // on a 12-hour clock the half of the day too; nothing of the zone is left,
    // neither its name nor the brackets, separators and blanks that stood
    // around it; and no letter of the format stands as Qt left it. Every
    // locale is checked before the test fails, with each rule a locale breaks.
    void timeOfDayLeavesNoTraceOfTheZoneInAnyLocale()
    {
        const QTime time(10, 23, 45);
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QVERIFY(locales.size() > 100);
        QStringList broken;
        for (const QLocale& locale : locales) {
            const QString text = timeOfDayText(locale, time);
            const QString zone = locale.toString(time, QStringLiteral("t"));
            const auto expect = [&](bool rule, const char* what) {
                if (!rule)
                    broken << QStringLiteral("%1 [%2] gives [%3]: %4")
                                  .arg(locale.name(), locale.timeFormat(QLocale::LongFormat), text,
                                       QLatin1String(what));
            };
            for (int part : {23, 45})
                expect(text.contains(locale.toString(part)), "minutes or seconds missing");
            expect(text.contains(locale.toString(10)), "hours missing");
            if (!zone.isEmpty())
                expect(!text.contains(zone), "the zone is left");
            expect(text == text.trimmed(), "blanks at an end");
            expect(!text.contains(u"  "), "two blanks");
            expect(!(text.endsWith(u',') || text.startsWith(u',')), "a comma at an end");
            expect(text.count(u'(') == text.count(u')'), "unmatched round brackets");
            expect(text.count(u'[') == text.count(u']'), "unmatched square brackets");
            expect(!(text.contains(u"()") || text.contains(u"[]") || text.contains(u"( )")), "empty brackets");
            const QString format = locale.timeFormat(QLocale::LongFormat);
            const QStringList fields = fieldsOf(format);
            for (const QString& field : fields) {
                if (locale.toString(time, field) == field)
                    expect(!text.contains(field), "a format letter left as it stands");
            }
            if (fields.contains(QStringLiteral("h")))
                expect(text.contains(locale.amText(), Qt::CaseInsensitive),
                       "a 12-hour clock without its half of the day");
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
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
