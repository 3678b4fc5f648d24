// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/assistive_technology.h"

#include "ui/announcements/notice.h"

namespace addizione::ui {

void tellAssistiveTechnology(std::span<const said::SaidToThePupil> labels)
{
    for (const said::SaidToThePupil& label : labels) {
        if (!label.text.isEmpty())
            detail::noticeToScreenReaders(*label.label, label.text, label.verdict);
    }
}

}  // namespace addizione::ui
