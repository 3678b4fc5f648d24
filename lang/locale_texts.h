// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The date and the time of day as the system's locale writes them.

#include <QString>

class QDate;
class QLocale;
class QTime;

namespace addizione::lang {

// The locale's short date format.
QString todayText();
QString todayText(const QLocale& locale, const QDate& date);

// The locale's time of day with hours, minutes and seconds, without the
// time-zone name that its long format may carry, and without a letter Qt
// cannot write.
QString timeOfDayText();
QString timeOfDayText(const QLocale& locale, const QTime& time);

// The locale's long time format as the clock shows it: every time-zone field
// taken out, a day period Qt cannot write ("B") given as Qt's AM/PM marker on
// a 12-hour clock, and any other letter Qt would print as it stands taken out.
QString clockTimeFormat(const QString& longFormat);

}  // namespace addizione::lang
