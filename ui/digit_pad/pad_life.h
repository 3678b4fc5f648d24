// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The digit pad's life in the window: none until it is asked
// for, then built once in the client area, which owns it, and named in the
// pupil's language of the latest description, also when the description came
// before the pad.

#include "ui/digit_pad/digit_pad.h"

#include <QString>

#include <functional>

class QWidget;

namespace addizione::ui::detail {

class PadLife {
public:
    explicit PadLife(const PadGround& ground) : ground_(ground) {}

    void show(QWidget& client);
    void describe(const std::function<QString(const QString&)>& inPupilsLanguage);

private:
    PadGround ground_;
    DigitPad* pad_ = nullptr;  // once shown; the client area owns it
    std::function<QString(const QString&)> describedIn_ = [](const QString& text) { return text; };
};

}  // namespace addizione::ui::detail
