// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace addizione::exercise {

// An addend that came into its box with two full stops or more (a paste can
// bring one) is no number, and the pupil is sent back to type it again:
// sendBack runs at each place of the addend as it was saved, from its second
// full stop on. After the first run the repeats change nothing.
template <class SendBack>
void sendBackFromTheSecondFullStop(QString saved, SendBack sendBack)
{
    int stops = 0;
    for (const QChar character : saved) {
        if (character == u'.')
            ++stops;
        if (stops > 1)
            sendBack();
    }
}

}  // namespace addizione::exercise
