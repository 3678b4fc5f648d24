// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace addizione::exercise {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

double numberValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;

    std::string number;  // the numeric prefix, in ASCII for from_chars
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    bool anyDigit = false;
    bool nonZero = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        number += char(text[i].unicode());
        anyDigit = true;
        nonZero = nonZero || text[i] != u'0';
    }
    if (i + 1 < text.size() && text[i] == u'.' && isDigit(text[i + 1])) {
        number += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            number += char(text[i].unicode());
        anyDigit = true;
    }
    if (!anyDigit)
        return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double (a pasted run of hundreds of digits), or a
        // fraction too small to tell from zero.
        const double magnitude = nonZero ? std::numeric_limits<double>::infinity() : 0.0;
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value == 0 ? 0.0 : value;  // no negative zero
}

QString plainText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Whole values print every digit; others the shortest text that reads back.
    std::array<char, 400> buffer{};
    const bool whole = std::isfinite(value) && std::trunc(value) == value;
    const auto result =
        whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 0)
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString signedText(double value) { return value < 0 ? plainText(value) : QLatin1Char(' ') + plainText(value); }

}  // namespace addizione::exercise
