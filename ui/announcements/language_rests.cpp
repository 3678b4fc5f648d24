// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcements/language_rests.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>

namespace addizione::ui::detail {

namespace {
// How long the focus or the mouse rests on a language before it counts.
constexpr int restMs = 300;
}  // namespace

LanguageRests::LanguageRests()
{
    rested_.setSingleShot(true);
    rested_.setInterval(restMs);
    connect(&rested_, &QTimer::timeout, this, [this] {
        const auto language = languages_.constFind(resting_);
        resting_ = nullptr;
        if (language == languages_.cend())
            return;
        for (const said::RestListener& listener : listeners_)
            listener(*language);
    });
}

void LanguageRests::watch(QWidget& control, const said::LanguageName& language)
{
    languages_.insert(&control, language);
    control.installEventFilter(this);
}

void LanguageRests::watch(QMenuBar& bar, QAction& item, const said::LanguageName& language)
{
    languages_.insert(&item, language);
    // Once chosen, the language's texts speak for it.
    connect(&item, &QAction::triggered, this, [this, chosen = &item] { leave(chosen); });
    if (bar_ == &bar)
        return;
    bar_ = &bar;
    // The bar tells which item the mouse or the keyboard has moved onto, and
    // when the mouse leaves it.
    bar.installEventFilter(this);
    connect(&bar, &QMenuBar::hovered, this, [this](QAction* hovered) { rest(hovered); });
}

bool LanguageRests::eventFilter(QObject* watched, QEvent* event)
{
    const bool bar = watched == bar_;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::Enter:
        if (!bar)
            rest(watched);
        break;
    case QEvent::FocusOut:
    case QEvent::Leave:
        // Leaving the bar leaves whichever of its items it was.
        leave(bar && qobject_cast<const QAction*>(resting_) ? resting_ : watched);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void LanguageRests::rest(const QObject* control)
{
    if (!languages_.contains(control))
        return;
    resting_ = control;
    rested_.start();
}

void LanguageRests::leave(const QObject* control)
{
    if (control == resting_) {
        resting_ = nullptr;
        rested_.stop();
    }
}

}  // namespace addizione::ui::detail
