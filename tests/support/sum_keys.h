// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys a pupil types for the sum of two addends, as a written addition is
// worked: from the units column leftwards, each digit going in front of those
// typed; where the sum less one is longer than the longer addend, the
// leftmost column's two digits come last, in their usual order
// (57 + 68 = 125 is typed 5, 1, 2).

#include <QString>
#include <QStringView>

namespace addizione::testing {

// The addends as their boxes hold them: runs of decimal digits.
QString keysForSum(QStringView first, QStringView second);

}  // namespace addizione::testing
