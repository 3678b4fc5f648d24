// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/voice.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>

namespace addizione::ui::detail {

namespace {
// How long the focus or the mouse rests on a language before its name is
// said: a pupil who sweeps over the buttons hears the one where they stop.
constexpr int restMs = 300;
}  // namespace

Voice::Voice(std::unique_ptr<speech::Speaker> speaker) : speaker_(std::move(speaker))
{
    rested_.setSingleShot(true);
    rested_.setInterval(restMs);
    connect(&rested_, &QTimer::timeout, this, [this] {
        const auto language = languages_.constFind(resting_);
        if (language != languages_.cend())
            speaker_->sayName(QString::fromUtf8(language->name), QString::fromUtf8(language->code));
        resting_ = nullptr;
    });
}

Voice::~Voice() = default;

void Voice::speakIn(const QString& language, std::function<QString(const QString&)> spokenText)
{
    language_ = language;
    spokenText_ = std::move(spokenText);
}

void Voice::said(const QString& shown)
{
    if (!language_.isEmpty())
        speaker_->say(spokenText_ ? spokenText_(shown) : shown, language_);
}

void Voice::nameLanguageOf(QWidget& control, const LanguageName& language)
{
    languages_.insert(&control, language);
    control.installEventFilter(this);
}

void Voice::nameLanguageOf(QMenuBar& bar, QAction& item, const LanguageName& language)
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

bool Voice::eventFilter(QObject* watched, QEvent* event)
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

void Voice::rest(const QObject* control)
{
    if (!languages_.contains(control))
        return;
    resting_ = control;
    rested_.start();
}

void Voice::leave(const QObject* control)
{
    if (control == resting_) {
        resting_ = nullptr;
        rested_.stop();
    }
}

}  // namespace addizione::ui::detail
