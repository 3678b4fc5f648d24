// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/locale_texts.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace addizione::lang {

QString todayText() { return todayText(QLocale::system(), QDate::currentDate()); }

QString todayText(const QLocale& locale, const QDate& date) { return locale.toString(date, QLocale::ShortFormat); }

QString timeOfDayText() { return timeOfDayText(QLocale::system(), QTime::currentTime()); }

QString timeOfDayText(const QLocale& locale, const QTime& time)
{
    return locale.toString(time, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

QString timeFormatWithoutZone(const QString& longFormat)
{
    // Drop each unquoted run of 't' with the blanks before it; quoted text
    // ('...', with '' for a quote) is copied as it is.
    QString format;
    bool quoted = false;
    for (qsizetype i = 0; i < longFormat.size(); ++i) {
        const QChar c = longFormat[i];
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c == u't') {
            while (!format.isEmpty() && format.back().isSpace())
                format.chop(1);
            continue;
        }
        format += c;
    }
    while (!format.isEmpty() && format.front().isSpace())
        format.remove(0, 1);
    return format;
}

}  // namespace addizione::lang
