// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's listeners: those it tells what its speaking
// labels say to the pupil, through the announcer, from the start; and those
// it tells where the pupil rests on a language, watched from the first such
// listener on.

#include "said/said_to_the_pupil.h"

#include <QLocale>

#include <functional>
#include <memory>

class QObject;

namespace addizione::ui::detail {

class Announcer;
class LanguageRests;

class WindowListeners {
public:
    // Queued calls go through the context's thread and die with it.
    explicit WindowListeners(QObject& context);
    ~WindowListeners();
    WindowListeners(const WindowListeners&) = delete;
    WindowListeners& operator=(const WindowListeners&) = delete;

    // What the speaking labels say through.
    Announcer* announcer() const { return announcer_.get(); }
    void onSaidToThePupil(said::SaidListener listener);
    void setPupilsLanguage(QLocale::Language language);

    // Adds the listener; the first call also has 'watch' say what to watch.
    void onRestingOnLanguage(said::RestListener listener, const std::function<void(LanguageRests&)>& watch);

private:
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<LanguageRests> rests_;  // once listened for
};

}  // namespace addizione::ui::detail
