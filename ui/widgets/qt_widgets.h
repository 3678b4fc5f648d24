// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: the Qt widget subclasses that give a text box, a command
// button and an option button the event rules and the look the window needs.

#include "ui/key_code.h"

#include <QColor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>

class QKeyEvent;

namespace addizione::ui::detail {

// The character code a key press raises in a text box, or nothing for a key
// that is not a character (Delete, arrows, Home, End, modifiers alone...).
// Control combinations give their control code whatever text the platform sent.
std::optional<KeyCode> characterCode(const QKeyEvent& event);

class BoxEdit final : public QLineEdit {
public:
    explicit BoxEdit(QWidget* parent);

    std::function<void(KeyCode&)> keyPress;
    std::function<void()> click;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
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
// caption on the top edge, at the left.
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

protected:
    bool hitButton(const QPoint& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace addizione::ui::detail
