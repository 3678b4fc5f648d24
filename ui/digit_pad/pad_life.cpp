// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/digit_pad/pad_life.h"

#include "ui/digit_pad/digit_pad.h"

namespace addizione::ui::detail {

void PadLife::show(QWidget& client)
{
    if (pad_)
        return;
    pad_ = new DigitPad(&client, ground_);
    pad_->describe(describedIn_);
}

void PadLife::describe(const std::function<QString(const QString&)>& inPupilsLanguage)
{
    describedIn_ = inPupilsLanguage;
    if (pad_)
        pad_->describe(inPupilsLanguage);
}

}  // namespace addizione::ui::detail
