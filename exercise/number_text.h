// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers as the boxes and captions write them.

#include <QString>
#include <QStringView>

namespace addizione::exercise {

// The value of the number a text begins with, after any leading blanks: an
// optional sign, decimal digits, optionally a full stop and more digits. A text
// that begins with no number (the empty text, letters) gives 0; digits past what
// a double holds give infinity. Never fails.
double numberValue(QStringView text);

// The number with a sign position: a blank before zero or a positive number, a
// minus sign before a negative one. Whole values have no decimal point and no
// grouping: 7 gives " 7", -3 gives "-3".
QString signedText(double value);

// The number without the sign position: 7 gives "7", -3 gives "-3".
QString plainText(double value);

}  // namespace addizione::exercise
