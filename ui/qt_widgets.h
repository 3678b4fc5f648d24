// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: the two Qt widget subclasses that give a text box and a command
// button the event rules the handlers rely on.

#include "ui/controls.h"

#include <QLineEdit>
#include <QPushButton>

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

class CommandPushButton final : public QPushButton {
public:
    explicit CommandPushButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace addizione::ui::detail
