// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/locale_texts.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <vector>

namespace addizione::lang {

QString todayText() { return todayText(QLocale::system(), QDate::currentDate()); }

QString todayText(const QLocale& locale, const QDate& date) { return locale.toString(date, QLocale::ShortFormat); }

QString timeOfDayText() { return timeOfDayText(QLocale::system(), QTime::currentTime()); }

QString timeOfDayText(const QLocale& locale, const QTime& time)
{
    return locale.toString(time, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

namespace {

// A format's pieces: a quoted literal ('...', with '' for a quote) kept whole,
// any other character on its own.
struct Piece {
    QString text;
    bool literal = false;

    bool is(QChar c) const { return !literal && text.size() == 1 && text.front() == c; }
    bool blank() const { return !literal && text.size() == 1 && text.front().isSpace(); }
};

std::vector<Piece> piecesOf(const QString& format)
{
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'\'') {
            pieces.push_back({QString(format[i])});
            continue;
        }
        qsizetype end = i + 1;
        while (end < format.size()) {
            if (format[end] == u'\'' && (end + 1 >= format.size() || format[end + 1] != u'\''))
                break;
            end += format[end] == u'\'' ? 2 : 1;
        }
        pieces.push_back({format.mid(i, end + 1 - i), true});
        i = end;
    }
    return pieces;
}

}  // namespace

QString timeFormatWithoutZone(const QString& longFormat)
{
    std::vector<Piece> pieces = piecesOf(longFormat);
    const auto isZone = [](const Piece& piece) { return piece.is(u't'); };
    for (auto zone = std::ranges::find_if(pieces, isZone); zone != pieces.end();
         zone = std::ranges::find_if(pieces, isZone)) {
        // The run of 't' and the blanks on both sides of it.
        auto first = zone;
        auto last = std::find_if_not(zone, pieces.end(), isZone);
        const auto widen = [&] {
            while (first != pieces.begin() && std::prev(first)->blank())
                --first;
            while (last != pieces.end() && last->blank())
                ++last;
        };
        widen();
        // The brackets around it, "(t)" or "[t]", and the blanks around those.
        while (first != pieces.begin() && last != pieces.end() &&
               ((std::prev(first)->is(u'(') && last->is(u')')) || (std::prev(first)->is(u'[') && last->is(u']')))) {
            --first;
            ++last;
            widen();
        }
        // The separator that led to it, "ss, t".
        if (first != pieces.begin() && std::prev(first)->is(u',')) {
            --first;
            widen();
        }
        // Blanks between two remaining parts stay as one.
        const bool between =
            first != pieces.begin() && last != pieces.end() && std::ranges::any_of(first, last, &Piece::blank);
        const auto next = pieces.erase(first, last);
        if (between)
            pieces.insert(next, Piece{QStringLiteral(" ")});
    }
    QString format;
    for (const Piece& piece : pieces)
        format += piece.text;
    return format;
}

}  // namespace addizione::lang
