// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/qt_widgets.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace addizione::ui::detail {

namespace {
constexpr char16_t deleteText = 0x7f;

std::optional<KeyCode> controlCode(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<KeyCode>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_BracketLeft: return 27;
    case Qt::Key_Backslash: return 28;
    case Qt::Key_BracketRight: return 29;
    // Backspace keeps its code under Ctrl (X sends it so too), rather than
    // deleting a word behind the key-press callback's back.
    case Qt::Key_Backspace: return backspaceCode;
    default: return std::nullopt;
    }
}
}  // namespace

std::optional<KeyCode> characterCode(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Delete)
        return std::nullopt;
    const auto chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord == Qt::ControlModifier)
        return controlCode(event.key());
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() == deleteText)
        return std::nullopt;
    // The whole 16-bit range is passed on; codes above 32767 read as negative.
    return static_cast<KeyCode>(text.front().unicode());
}

BoxEdit::BoxEdit(Writing writing, QWidget* parent) : QLineEdit(parent), writing_(writing)
{
    setMaxLength(std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Any change but a typed digit or a digit taken back leaves the places
    // of the digits typed before it unknown.
    connect(this, &QLineEdit::textChanged, this, [this] {
        ++changes_;
        if (!editing_)
            digitPlaces_.clear();
    });
}

bool BoxEdit::editAlone(const std::function<void()>& edit)
{
    const int before = changes_;
    {
        const QScopedValueRollback editing(editing_, true);
        edit();
    }
    return changes_ - before == 1;
}

void BoxEdit::takeBackDigit()
{
    const int length = int(text().size());
    if (length == 0)
        return;
    int place = writing_ == Writing::FromTheUnits ? 0 : length - 1;
    if (!digitPlaces_.empty()) {
        place = digitPlaces_.back();
        digitPlaces_.pop_back();
    }
    setCursorPosition(place);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    const bool alone = editAlone([this, &press] { QCoreApplication::sendEvent(this, &press); });
    QCoreApplication::sendEvent(this, &release);
    // Where the change handler left the text as the Delete made it, the other
    // places still stand; where it changed the text again, none does.
    if (!alone)
        digitPlaces_.clear();
}

void BoxEdit::keyPressEvent(QKeyEvent* event)
{
    const auto code = characterCode(*event);
    if (!code || !keyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    KeyCode replaced = *code;
    keyPress_(replaced);
    if (replaced == backspaceCode) {
        // Whatever raised it: a key the handler replaced, or Ctrl+H itself,
        // which Qt's line edit would otherwise ignore.
        event->accept();
        backspace();
    } else if (replaced == *code) {
        typeCharacter(event, replaced >= '0' && replaced <= '9');
    } else {
        // A substitute event would arrive too late: the new code drops the key.
        event->accept();
    }
}

void BoxEdit::typeCharacter(QKeyEvent* event, bool digit)
{
    if (!digit || hasSelectedText()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The digit goes in at the caret, and stays there unless the change
    // handler changes the text again.
    const int place = cursorPosition();
    const int before = changes_;
    const bool alone = editAlone([this, event] { QLineEdit::keyPressEvent(event); });
    if (alone)
        digitPlaces_.push_back(place);
    else if (changes_ != before)
        digitPlaces_.clear();
}

void BoxEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (isEnabled() && click_ && event->button() == Qt::LeftButton)
        click_();
}

void BoxEdit::focusInEvent(QFocusEvent* event)
{
    // Reaching a box with Tab leaves its text as it is, unselected, with the
    // caret where it stood, so a key typed next goes in there instead of
    // replacing everything or landing at the end.
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    deselect();
    setCursorPosition(caret);
}

void CommandPushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandPushButton::paintEvent(QPaintEvent* event)
{
    if (!fill_) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QBrush fill(*fill_);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &fill);
    constexpr int edge = 2;  // the raised edge's width
    QRect caption = rect().adjusted(edge, edge, -edge, -edge);
    if (isDown())
        caption.translate(1, 1);
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                          foregroundRole());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption.adjusted(2, 2, -2, -2);
        focus.backgroundColor = *fill_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

namespace {

constexpr int frameTitleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QRect frameTitleBox(const QFontMetrics& metrics, const QRect& frame, const QString& title)
{
    constexpr int indent = 6;
    const QRect room = frame.adjusted(indent, 0, -indent, 0);
    return metrics.boundingRect(room, frameTitleFlags, title)
        .adjusted(0, 0, 2, 0)
        .intersected(room.adjusted(0, 0, indent, 0));
}

}  // namespace

FramePanel::FramePanel(QWidget* parent) : QGroupBox(parent) { setAutoFillBackground(true); }

void FramePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString caption = title();
    const QFontMetrics metrics = fontMetrics();
    const int edgeTop = caption.isEmpty() ? 0 : metrics.height() / 2;
    qDrawShadeRect(&painter, rect().adjusted(0, edgeTop, 0, 0), palette(), true, 1);
    if (caption.isEmpty())
        return;
    const QRect captionBox = frameTitleBox(metrics, rect(), caption);
    painter.fillRect(captionBox, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, captionBox, frameTitleFlags, palette(), isEnabled(), caption, foregroundRole());
}

OptionRadioButton::OptionRadioButton(QWidget* parent) : QRadioButton(parent)
{
    // An option button shows on the window's colours, not on a button's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

bool OptionRadioButton::hitButton(const QPoint& position) const { return rect().contains(position); }

// Up and Down move to the option above or below in the group, and select it
// when this one is selected, as Qt does; but Qt gives the new option the focus
// after its click handler has run, over wherever the handler put it.
void OptionRadioButton::keyPressEvent(QKeyEvent* event)
{
    const bool up = event->key() == Qt::Key_Up;
    if ((!up && event->key() != Qt::Key_Down) || event->modifiers() != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    QAbstractButton* neighbour = nullptr;
    for (QAbstractButton* option : group_) {
        const int distance = up ? y() - option->y() : option->y() - y();
        if (option != this && option->isVisible() && option->isEnabled() && distance > 0 &&
            (!neighbour || distance < std::abs(neighbour->y() - y())))
            neighbour = option;
    }
    if (!neighbour) {
        event->ignore();
        return;
    }
    // As with the mouse: the focus first (the group's tab stop goes with it),
    // then the click, whose handler may move the focus on.
    event->accept();
    const bool select = isChecked();
    neighbour->setFocus(up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (select)
        neighbour->click();
}

void OptionRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton mark = option;
    mark.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);

    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int flags = optionCaptionFlags;
    painter.drawItemText(contents, flags, option.palette, isEnabled(), text(), foregroundRole());

    if (hasFocus() && !text().trimmed().isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(contents, flags, text()).intersected(contents).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace addizione::ui::detail
