// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/spoken_text.h"

#include <array>

namespace addizione::lang {

namespace {

struct Words {
    QLocale::Language language;
    std::u16string_view plus;    // the word for "+" between two numbers
    std::u16string_view equals;  // the word for "=" before the sum
};

// The words of the operation as a pupil says it aloud. French "plus" is
// spelled as it sounds in a sum: the French voice reads the word "plus" as
// in "ne ... plus", without its s.
// clang-format off
const std::array operationWords{
    Words{QLocale::Italian,    u"più",    u"uguale"},
    Words{QLocale::French,     u"plusse", u"égale"},
    Words{QLocale::English,    u"plus",   u"equals"},
    Words{QLocale::Spanish,    u"más",    u"igual a"},
    Words{QLocale::Portuguese, u"mais",   u"igual a"},
};
// clang-format on

// Every voice names a number up to the hundreds of millions right; from a
// thousand million on, Spanish says "uno mil millones", Portuguese a Brazilian
// "bilião", and from fifteen digits on some read groups of digits with "punto"
// between them.
constexpr qsizetype longestNamedNumber = 9;

const Words& wordsOf(QLocale::Language language)
{
    for (const Words& words : operationWords) {
        if (words.language == language)
            return words;
    }
    return operationWords[2];  // English, for a language not of the five
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A run of digits as the voice is to say it.
QString spokenNumber(QStringView digits)
{
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    const QStringView number = digits.mid(first);
    if (number.size() <= longestNamedNumber)
        return number.toString();
    QString oneByOne;
    oneByOne.reserve(number.size() * 2);
    for (const QChar digit : number) {
        if (!oneByOne.isEmpty())
            oneByOne += u' ';
        oneByOne += digit;
    }
    return oneByOne;
}

}  // namespace

QString spokenText(QLocale::Language language, const QString& shown)
{
    const Words& words = wordsOf(language);
    QString spoken;
    spoken.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size();) {
        if (isDigit(shown[i])) {
            qsizetype end = i;
            while (end < shown.size() && isDigit(shown[end]))
                ++end;
            spoken += spokenNumber(QStringView(shown).mid(i, end - i));
            i = end;
            continue;
        }
        if (shown[i] == u'+')
            spoken += QStringView(words.plus);
        else if (shown[i] == u'=')
            spoken += QStringView(words.equals);
        else
            spoken += shown[i];
        ++i;
    }
    return spoken;
}

}  // namespace addizione::lang
