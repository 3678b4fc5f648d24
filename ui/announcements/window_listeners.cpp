// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcements/window_listeners.h"

#include "ui/announcements/announcer.h"
#include "ui/announcements/language_rests.h"

namespace addizione::ui::detail {

WindowListeners::WindowListeners(QObject& context) : announcer_(std::make_unique<Announcer>(context)) {}

WindowListeners::~WindowListeners() = default;

void WindowListeners::onSaidToThePupil(said::SaidListener listener) { announcer_->listen(std::move(listener)); }

void WindowListeners::setPupilsLanguage(QLocale::Language language) { announcer_->setLanguage(language); }

void WindowListeners::onRestingOnLanguage(said::RestListener listener, const std::function<void(LanguageRests&)>& watch)
{
    if (rests_) {
        rests_->listen(std::move(listener));
        return;
    }
    rests_ = std::make_unique<LanguageRests>();
    rests_->listen(std::move(listener));
    watch(*rests_);
}

}  // namespace addizione::ui::detail
