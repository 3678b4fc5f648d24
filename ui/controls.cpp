// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"

#include "ui/announcements/accessibility.h"
#include "ui/announcements/announcer.h"
#include "ui/widgets/caption_room.h"
#include "ui/widgets/qt_widgets.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace addizione::ui {

namespace {
// Qt hands the focus of a control that is disabled or hidden on to the next
// control of the tab order: right after a language choice that was ESCI, where
// the next Space ended the program, and after the sixth digit it was Clean.
// The focus is dropped instead: no control has it until the pupil clicks or
// presses Tab.
void dropFocusFrom(QWidget* widget)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == widget || widget->isAncestorOf(focused)))
        focused->clearFocus();
}

void setEnabledKeepingFocusSafe(QWidget* widget, bool enabled)
{
    if (!enabled)
        dropFocusFrom(widget);
    widget->setEnabled(enabled);
}

void setVisibleKeepingFocusSafe(QWidget* widget, bool visible)
{
    if (!visible)
        dropFocusFrom(widget);
    widget->setVisible(visible);
}
}  // namespace

void CommandButton::setCaption(const QString& caption)
{
    button_->setText(caption);
    detail::nameAfterCaption(*button_, caption);
}
void CommandButton::setEnabled(bool enabled) { setEnabledKeepingFocusSafe(button_, enabled); }
void CommandButton::onClick(std::function<void()> handler)
{
    QObject::connect(button_, &QPushButton::clicked, button_, [handler = std::move(handler)] { handler(); });
}

void Frame::setCaption(const QString& caption)
{
    frame_->setTitle(caption);
    detail::nameAfterCaption(*frame_, caption);
}
void Frame::setVisible(bool visible) { setVisibleKeepingFocusSafe(frame_, visible); }

void Label::setCaption(const QString& caption)
{
    if (caption == label_->text())
        return;
    label_->setText(caption);
    if (autoSize_)
        label_->adjustSize();
    detail::fitCaptionInRoom(*label_, autoSize_);
    if (announcer_)
        announcer_->changed(*label_);
}
void Label::setVisible(bool visible)
{
    // Shown again, it says its caption again; hidden, it says nothing more.
    const bool hides = !visible && !label_->isHidden();
    label_->setVisible(visible);
    if (announcer_ && (visible || hides))
        announcer_->changed(*label_);
}

QString TextBox::text() const { return box_->text(); }
void TextBox::setText(const QString& text) { box_->setText(text); }
void TextBox::setEnabled(bool enabled) { setEnabledKeepingFocusSafe(box_, enabled); }
void TextBox::setVisible(bool visible) { setVisibleKeepingFocusSafe(box_, visible); }
void TextBox::setSelStart(int position) { box_->setCursorPosition(std::min(position, int(box_->text().size()))); }
void TextBox::setFocus() { box_->setFocus(Qt::OtherFocusReason); }
void TextBox::onChange(std::function<void()> handler)
{
    // The signal's argument goes stale once a nested change has run: the
    // handler reads the box itself.
    QObject::connect(box_, &QLineEdit::textChanged, box_, [handler = std::move(handler)] { handler(); });
}
void TextBox::onKeyPress(std::function<void(KeyCode&)> handler) { box_->setKeyPressHandler(std::move(handler)); }
void TextBox::onClick(std::function<void()> handler) { box_->setClickHandler(std::move(handler)); }

void OptionButton::setCaption(const QString& caption)
{
    option_->setText(caption);
    detail::fitCaptionInRoom(*option_);
    detail::nameAfterCaption(*option_, caption);
}
void OptionButton::setVisible(bool visible) { setVisibleKeepingFocusSafe(option_, visible); }
void OptionButton::unselect()
{
    if (!option_->isChecked())
        return;
    // An exclusive button refuses to be unchecked while it is the checked one.
    option_->setAutoExclusive(false);
    option_->setChecked(false);
    option_->setAutoExclusive(true);
}
void OptionButton::onClick(std::function<void()> handler)
{
    // Code never selects an option, so a selection is always the pupil's.
    QObject::connect(option_, &QRadioButton::toggled, option_, [handler = std::move(handler)](bool selected) {
        if (selected)
            handler();
    });
}

void PictureBox::setVisible(bool visible) { setVisibleKeepingFocusSafe(picture_, visible); }

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == 0)
        timer_->stop();
    else
        timer_->start(milliseconds);
}
void Timer::onTick(std::function<void()> handler)
{
    QObject::connect(timer_, &QTimer::timeout, timer_, [handler = std::move(handler)] { handler(); });
}

void MenuItem::onClick(std::function<void()> handler)
{
    QObject::connect(item_, &QAction::triggered, item_, [handler = std::move(handler)] { handler(); });
}

}  // namespace addizione::ui
