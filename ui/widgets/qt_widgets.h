// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt widget subclasses that give a text box, a command
// button and an option button the event rules and the look the window needs.

#include "ui/table/control_table.h"
#include "ui/table/key_code.h"

#include <QColor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;

namespace addizione::ui::detail {

// The character code a key press raises in a text box, or nothing for a key
// that is not a character (Delete, arrows, Home, End, modifiers alone...).
// Control combinations give their control code whatever text the platform sent.
std::optional<KeyCode> characterCode(const QKeyEvent& event);

// A number box. It keeps the places where the digits typed into it went in,
// the last on top, for as long as nothing else changes it, so that the digit
// typed last can be taken back wherever the caret then stood.
class BoxEdit final : public QLineEdit {
public:
    BoxEdit(Writing writing, QWidget* parent);

    // What sees each character key first, and may replace its code; what a
    // left click in the enabled box runs.
    void setKeyPressHandler(std::function<void(KeyCode&)> handler) { keyPress_ = std::move(handler); }
    void setClickHandler(std::function<void()> handler) { click_ = std::move(handler); }

    // Takes back the digit typed last, as a pupil would with the keyboard:
    // the caret put where that digit went in, then Delete. Where no typed
    // digit is known (the text came by code or a paste), the digit at the
    // place the box's way of writing puts the next one: the units box's
    // first, another box's last.
    void takeBackDigit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void typeCharacter(QKeyEvent* event, bool digit);
    // Runs an edit of the box's own (a digit typed or taken back) and tells
    // whether it made the one change it means to, which the change handler,
    // running nested, left as it was: where the handler changed the text
    // again, the places of the digits before are no longer known.
    bool editAlone(const std::function<void()>& edit);

    const Writing writing_;
    std::function<void(KeyCode&)> keyPress_;
    std::function<void()> click_;
    std::vector<int> digitPlaces_;
    int changes_ = 0;       // of the text, counted as they come
    bool editing_ = false;  // an edit of the box's own runs: its changes keep the places
};

// A standard button in the style's look, or a graphical one: filled flat with
// its own colour inside a raised edge (sunken while pressed), caption centred.
class CommandPushButton final : public QPushButton {
public:
    explicit CommandPushButton(QWidget* parent) : QPushButton(parent) {}

    void setFill(const QColor& fill) { fill_ = fill; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> fill_;
};

// A frame: a panel filled flat with its own colour inside an etched edge, its
// title on the top edge, at the left, wrapped at word boundaries where it is
// wider than the frame, the edge running behind its first line.
class FramePanel final : public QGroupBox {
public:
    explicit FramePanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// How an option button lays out its caption beside its mark.
inline constexpr int optionCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// An option button on its own background, its mark centred in height and its
// caption wrapped at word boundaries inside the control's box, clipped where it
// still does not fit. A click anywhere in the box selects it. An option that an
// arrow key selects leaves the focus where its click handler put it.
class OptionRadioButton final : public QRadioButton {
public:
    explicit OptionRadioButton(QWidget* parent);

    // The option buttons of its group, itself among them: those of its frame,
    // as the window is built.
    void setGroup(std::vector<QAbstractButton*> group) { group_ = std::move(group); }

protected:
    bool hitButton(const QPoint& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QAbstractButton*> group_;
};

}  // namespace addizione::ui::detail
