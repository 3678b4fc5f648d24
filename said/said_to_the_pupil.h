// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window says to the pupil beyond what it shows, for those who pass
// it on: assistive technology (ui/assistive_technology.h) and,
// when the window reads aloud, the voice. The window raises it; whoever puts
// the program together connects the listeners (ui::Window::onSaidToThePupil).

#include <QLocale>
#include <QString>

#include <functional>
#include <span>
#include <string_view>

class QObject;

namespace addizione::said {

// The language a control chooses, and its name in that language.
struct LanguageName {
    std::string_view code;  // BCP 47; empty: the control chooses no language
    std::string_view name;  // UTF-8
};

// What one label that speaks to the pupil says, once the handler that wrote,
// showed or hid it has run to its end.
struct SaidToThePupil {
    QObject* label;
    // Its caption; empty where it says nothing any more (hidden, or blank).
    QString text;
    // The pupil's language; QLocale::AnyLanguage before the first choice.
    QLocale::Language language;
    // The label gives the verdict on the pupil's sum (the praise, or the
    // message that the sum is wrong), which a voice says first.
    bool verdict = false;
};

// Called once after each handler that changed what the speaking labels say,
// with every such label, in the order the handler changed them.
using SaidListener = std::function<void(std::span<const SaidToThePupil> said)>;

// Called when the keyboard focus or the mouse has rested a moment on a control
// or menu item that chooses a language.
using RestListener = std::function<void(const LanguageName& language)>;

}  // namespace addizione::said
