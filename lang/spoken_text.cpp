// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/spoken_text.h"

#include "lang/languages.h"

#include <array>

namespace addizione::lang {

namespace {

struct Words {
    std::u16string_view plus;    // the word for "+" between two numbers
    std::u16string_view equals;  // the word for "=" before the sum
};

// The words of the operation as a pupil says it aloud. French "plus" is
// spelled as it sounds in a sum: the French voice reads the word "plus" as
// in "ne ... plus", without its s. In the order of the languages
// (languages.h): Italian, French, English, Spanish, Portuguese.
// clang-format off
constexpr std::array<Words, languages.size()> operationWords{{
    {u"più",    u"uguale"},
    {u"plusse", u"égale"},
    {u"plus",   u"equals"},
    {u"más",    u"igual a"},
    {u"mais",   u"igual a"},
}};
// clang-format on

// Every voice names a number up to the hundreds of millions right; from a
// thousand million on, Spanish says "uno mil millones", Portuguese a Brazilian
// "bilião", and from fifteen digits on some read groups of digits with "punto"
// between them.
constexpr qsizetype longestNamedNumber = 9;

// For a language not of the five, the fallback language's.
const Words& wordsOf(QLocale::Language language)
{
    return operationWords[placeOf(language).value_or(*placeOf(fallbackLanguage))];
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
