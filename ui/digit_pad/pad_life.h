// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: the digit pad's life in the window: none until it is asked
// for, then built once in the client area, which owns it, and named in the
// pupil's language of the latest description, also when the description came
// before the pad.

#include <QString>

#include <functional>

class QWidget;

namespace addizione::ui::detail {

class DigitPad;

class PadLife {
public:
    void show(QWidget& client);
    void describe(const std::function<QString(const QString&)>& inPupilsLanguage);

private:
    DigitPad* pad_ = nullptr;  // once shown; the client area owns it
    std::function<QString(const QString&)> describedIn_ = [](const QString& text) { return text; };
};

}  // namespace addizione::ui::detail
