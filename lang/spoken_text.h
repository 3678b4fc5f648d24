// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a speech engine is handed for a text the window shows, when the window
// reads aloud: the text as a pupil of that language says it. The engines read
// the catalogue's words well, but not the written operation: speech-dispatcher
// drops "+" and "=" as punctuation before its voice sees them ("9 + 8 = 17"
// came out as "nine eight seventeen"), and the French voice skips "=" itself.

#include <QLocale>
#include <QString>

namespace addizione::lang {

// The shown text as the voice of the language (one of the five) is to say it:
//  - the signs of the operation become the language's words ("9 + 8 = 17"
//    becomes "9 più 8 uguale 17" in Italian);
//  - a number loses the zeros a pupil may type in front of it ("007" is 7);
//  - a number of more than nine digits, beyond what every voice names right,
//    is said digit by digit, as a pupil reads a number too long to name.
// Everything else stays as shown, blanks included.
QString spokenText(QLocale::Language language, const QString& shown);

}  // namespace addizione::lang
