// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace addizione::exercise {

// Runs sendBack at each position of a saved addend from its second full stop
// on. The length is taken once; the characters are read afresh at each
// position, since sendBack's nested change handlers may rewrite the text.
template <class SendBack>
void atEachPositionPastSecondStop(const QString& saved, SendBack sendBack)
{
    int stops = 0;
    const qsizetype length = saved.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (i < saved.size() && saved[i] == u'.')
            ++stops;
        if (stops > 1)
            sendBack();
    }
}

}  // namespace addizione::exercise
