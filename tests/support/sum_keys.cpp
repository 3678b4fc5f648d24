// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sum_keys.h"

#include <algorithm>

namespace addizione::testing {

QString keysForSum(QStringView first, QStringView second)
{
    const qlonglong sum = first.toLongLong() + second.toLongLong();
    const QString digits = QString::number(sum);
    const bool twoLeftmost = QString::number(sum - 1).size() > std::max(first.size(), second.size());
    QString keys;
    for (qsizetype i = digits.size() - 1; i >= (twoLeftmost ? 2 : 0); --i)
        keys += digits[i];
    if (twoLeftmost)
        keys += digits.left(2);
    return keys;
}

}  // namespace addizione::testing
