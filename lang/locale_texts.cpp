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
    return locale.toString(time, clockTimeFormat(locale.timeFormat(QLocale::LongFormat)));
}

namespace {

// A format's pieces: a quoted literal ('...', with '' for a quote) kept whole,
// any other character on its own.
struct Piece {
    QString text;
    bool literal = false;

    bool is(QChar c) const { return !literal && text.size() == 1 && text.front() == c; }
    bool blank() const { return !literal && text.size() == 1 && text.front().isSpace(); }
    bool letter() const
    {
        return !literal && text.size() == 1 && text.front().isLetter() && text.front().unicode() < 0x80;
    }
};

// The letters Qt writes as parts of a time: hours, minutes, seconds,
// milliseconds, the AM/PM marker ("ap", "AP") and the zone. Any other letter it
// would print as it stands.
bool knownToQt(const Piece& piece) { return piece.letter() && QStringView(u"hHmszaApPt").contains(piece.text.front()); }

// A day period ("in the afternoon"), a field of the locale data that Qt does
// not write.
bool dayPeriod(const Piece& piece) { return piece.is(u'B') || piece.is(u'b'); }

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

QString clockTimeFormat(const QString& longFormat)
{
    std::vector<Piece> pieces = piecesOf(longFormat);
    // A 12-hour clock needs its day period, which Qt writes as its AM/PM
    // marker in the locale's words (zh_TW: "Bh:mm:ss" reads "下午3:42:11").
    const bool twelveHours =
        std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) { return piece.is(u'h'); });
    const bool marked =
        std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) { return piece.is(u'a') || piece.is(u'A'); });
    if (twelveHours && !marked) {
        if (const auto period = std::find_if(pieces.begin(), pieces.end(), dayPeriod); period != pieces.end()) {
            auto end = std::find_if_not(period, pieces.end(), dayPeriod);
            *period = Piece{QStringLiteral("AP")};
            pieces.erase(std::next(period), end);
        }
    }

    // The zone and every letter Qt would print as it stands.
    const auto isDropped = [](const Piece& piece) { return piece.is(u't') || (piece.letter() && !knownToQt(piece)); };
    for (auto zone = std::find_if(pieces.begin(), pieces.end(), isDropped); zone != pieces.end();
         zone = std::find_if(pieces.begin(), pieces.end(), isDropped)) {
        // The run of such letters and the blanks on both sides of it.
        auto first = zone;
        auto last = std::find_if_not(zone, pieces.end(), isDropped);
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
        const bool between = first != pieces.begin() && last != pieces.end() &&
                             std::any_of(first, last, [](const Piece& piece) { return piece.blank(); });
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
