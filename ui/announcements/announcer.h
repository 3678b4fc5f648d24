// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one point where the window says something to the pupil
// beyond what it shows. A speaking label's new caption, or its coming into
// view or going out of it, is passed on once the handler that did it has run
// to its end, with what the label shows then: a handler that shows the result
// prompt and hides it again a moment later (every language choice does) says
// nothing.

#include "said/said_to_the_pupil.h"

#include <QLocale>
#include <QPointer>

#include <vector>

class QLabel;

namespace addizione::ui::detail {

class Announcer {
public:
    // Queued calls go through the given object's thread and die with it.
    explicit Announcer(QObject& context) : context_(&context) {}

    void listen(said::SaidListener listener) { listeners_.push_back(std::move(listener)); }
    void setLanguage(QLocale::Language language) { language_ = language; }

    // The label's caption changed, or it was shown or hidden.
    void changed(QLabel& label);

private:
    void passOn();

    QObject* context_;
    std::vector<said::SaidListener> listeners_;
    std::vector<QPointer<QLabel>> changed_;  // since the handler began, in order, each once
    QLocale::Language language_ = QLocale::AnyLanguage;
};

}  // namespace addizione::ui::detail
