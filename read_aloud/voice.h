// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading aloud (--read-aloud), for pupils who do not read yet: the voice says
// what the window says to the pupil, in the voice of the pupil's language, and
// the name of a language where the pupil rests on one before choosing. It
// listens to the window (said/said_to_the_pupil.h) and speaks through the
// speaker of the speech plugin (speech/speaker.h).

#include "said/said_to_the_pupil.h"

#include <memory>
#include <span>

namespace addizione::speech {
class Speaker;
}

namespace addizione::read_aloud {

class Voice {
public:
    // The voice of the speech plugin; none where the plugin cannot be loaded,
    // and standard error says why the window is silent.
    static std::unique_ptr<Voice> load();

    explicit Voice(std::unique_ptr<speech::Speaker> speaker);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Listens to the window object: what it says to the pupil, and where the
    // pupil rests on a language (its onSaidToThePupil and onRestingOnLanguage).
    template <class Window>
    void listenTo(Window& window)
    {
        window.onSaidToThePupil([this](std::span<const said::SaidToThePupil> step) { hear(step); });
        window.onRestingOnLanguage([this](const said::LanguageName& language) { nameLanguage(language); });
    }

    void hear(std::span<const said::SaidToThePupil> step);
    void nameLanguage(const said::LanguageName& language);

private:
    std::unique_ptr<speech::Speaker> speaker_;
    QLocale::Language language_ = QLocale::AnyLanguage;  // of the last step heard
};

}  // namespace addizione::read_aloud
