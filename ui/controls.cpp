#include "ui/controls.h"

#include "ui/accessibility.h"
#include "ui/qt_widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace addizione::ui {

void CommandButton::setCaption(const QString& caption)
{
    button_->setText(caption);
    detail::nameAfterCaption(*button_, caption);
}
void CommandButton::setEnabled(bool enabled) { button_->setEnabled(enabled); }
void CommandButton::onClick(std::function<void()> handler)
{
    QObject::connect(button_, &QPushButton::clicked, button_, [handler = std::move(handler)] { handler(); });
}

void Frame::setCaption(const QString& caption)
{
    frame_->setTitle(caption);
    detail::nameAfterCaption(*frame_, caption);
}
void Frame::setVisible(bool visible) { frame_->setVisible(visible); }

void Label::setCaption(const QString& caption)
{
    const bool changed = label_->text() != caption;
    label_->setText(caption);
    if (autoSize_)
        label_->adjustSize();
    if (speaks_ && changed)
        detail::announce(*label_);
}
void Label::setVisible(bool visible) { label_->setVisible(visible); }

QString TextBox::text() const { return box_->text(); }
void TextBox::setText(const QString& text) { box_->setText(text); }
void TextBox::setEnabled(bool enabled) { box_->setEnabled(enabled); }
void TextBox::setVisible(bool visible) { box_->setVisible(visible); }
void TextBox::setSelStart(int position) { box_->setCursorPosition(std::min(position, int(box_->text().size()))); }
void TextBox::setFocus() { box_->setFocus(Qt::OtherFocusReason); }
void TextBox::onChange(std::function<void()> handler)
{
    // The signal's argument goes stale once a nested change has run: the
    // handler reads the box itself.
    QObject::connect(box_, &QLineEdit::textChanged, box_, [handler = std::move(handler)] { handler(); });
}
void TextBox::onKeyPress(std::function<void(KeyCode&)> handler) { box_->keyPress = std::move(handler); }
void TextBox::onClick(std::function<void()> handler) { box_->click = std::move(handler); }

void OptionButton::setCaption(const QString& caption)
{
    option_->setText(caption);
    detail::nameAfterCaption(*option_, caption);
}
void OptionButton::setVisible(bool visible) { option_->setVisible(visible); }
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

void PictureBox::setVisible(bool visible) { picture_->setVisible(visible); }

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
