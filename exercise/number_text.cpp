// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/number_text.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The conversions are Qt's (correctly rounded both ways, in every locale) and
// this file's own: the same digits on every system, whatever its C++ library
// offers of std::from_chars and std::to_chars for doubles.

namespace addizione::exercise {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Every digit of a whole, finite, positive value: its significand times a
// power of two, doubled in base 10^9.
std::string wholeDigits(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    constexpr int significandBits = std::numeric_limits<double>::digits;
    auto significand = std::uint64_t(std::ldexp(fraction, significandBits));
    exponent -= significandBits;
    if (exponent <= 0)  // below 2^53: a whole number of 64 bits
        return std::to_string(significand >> -exponent);

    constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs;  // least significant first
    for (; significand != 0; significand /= base)
        limbs.push_back(std::uint32_t(significand % base));
    for (int i = 0; i < exponent; ++i) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t doubled = std::uint64_t(limb) * 2 + carry;
            limb = std::uint32_t(doubled % base);
            carry = std::uint32_t(doubled / base);
        }
        if (carry != 0)
            limbs.push_back(carry);
    }
    std::string digits = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return digits;
}

// The shortest text that reads back as the finite, positive value: its
// shortest digits, written plainly or with an exponent, whichever is shorter,
// plainly where both are as long.
std::string shortestText(double value)
{
    // Qt writes the shortest digits as d.ddde+XX.
    const QByteArray scientific = QByteArray::number(value, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = scientific.indexOf('e');
    std::string digits = scientific.left(e).toStdString();
    if (digits.size() > 1)
        digits.erase(1, 1);                           // the point
    const int power = scientific.mid(e + 1).toInt();  // of the first digit

    std::string withExponent = digits.substr(0, 1);
    if (digits.size() > 1)
        withExponent += '.' + digits.substr(1);
    const std::string exponentDigits = std::to_string(std::abs(power));
    withExponent += std::string(power < 0 ? "e-" : "e+") + (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;

    const auto count = int(digits.size());
    std::string plain;
    if (power < 0)
        plain = "0." + std::string(-power - 1, '0') + digits;
    else if (power + 1 < count)
        plain = digits.substr(0, power + 1) + '.' + digits.substr(power + 1);
    else
        plain = digits + std::string(power + 1 - count, '0');
    return plain.size() <= withExponent.size() ? plain : withExponent;
}
}  // namespace

double numberValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;

    QByteArray number;  // the numeric prefix, in ASCII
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

    bool inRange = false;
    const double value = number.toDouble(&inRange);
    if (!inRange) {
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
    // A sum of the two infinities has no sign worth telling, and systems give
    // it either.
    if (std::isnan(value))
        return QStringLiteral("nan");
    const std::string sign = value < 0 ? "-" : "";
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude))
        return QString::fromStdString(sign + "inf");
    // Whole values print every digit; others the shortest text that reads back.
    const bool whole = std::trunc(magnitude) == magnitude;
    return QString::fromStdString(sign + (whole ? wholeDigits(magnitude) : shortestText(magnitude)));
}

QString signedText(double value) { return value < 0 ? plainText(value) : QLatin1Char(' ') + plainText(value); }

}  // namespace addizione::exercise
