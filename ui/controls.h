// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls as the window's handlers see them: small value types over the Qt
// objects that ui::Window builds from the control table. Each offers only the
// operations the handlers use; the events are plugged in with on...() callbacks.
//
// Event rules the adapters guarantee:
//  - writing a text box's text runs its change callback at once, nested, and only
//    when the text really changes; typing that alters the text runs it too;
//  - a text box's key-press callback sees each character key before the box acts
//    on it and may replace the code; 8 acts as Backspace whatever raised it (a
//    replaced key, Ctrl+H or Ctrl+Backspace), any other new code drops the key;
//    keys that are not characters (arrows, Home, End, Delete, modifiers) raise
//    none;
//  - unselecting an option button raises no click; a newly selected one does,
//    by the mouse, Space or an arrow key, and the focus then stays where its
//    click handler left it;
//  - a disabled control raises nothing; Enter and Space click a focused button;
//  - a control locked or hidden while it has the focus leaves the focus with no
//    control, rather than passing it to the next one in the tab order.
//
// Assistive technology hears every control a pupil reaches by its caption, or
// by a plain description while it shows none; what the labels that speak to
// the pupil say goes to the window's listeners (said/said_to_the_pupil.h).

#include "ui/table/key_code.h"

#include <QString>

#include <concepts>
#include <functional>
#include <utility>
#include <variant>

class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;

namespace addizione::ui {

namespace detail {
class Announcer;
class BoxEdit;
class CommandPushButton;
}  // namespace detail

class CommandButton {
public:
    explicit CommandButton(detail::CommandPushButton* button) : button_(button) {}
    void setCaption(const QString& caption);
    void setEnabled(bool enabled);
    void onClick(std::function<void()> handler);

private:
    detail::CommandPushButton* button_;
};

class Frame {
public:
    explicit Frame(QGroupBox* frame) : frame_(frame) {}
    void setCaption(const QString& caption);
    void setVisible(bool visible);

private:
    QGroupBox* frame_;
};

// A label of fixed size, or one that takes the size of its caption (auto-size);
// one that speaks to the pupil says each new caption, and its coming into view
// or going out of it, through the window's announcer (said/said_to_the_pupil.h).
// The window decides, the handlers need not know.
class Label {
public:
    Label(QLabel* label, bool autoSize, detail::Announcer* speaksThrough = nullptr)
        : label_(label), autoSize_(autoSize), announcer_(speaksThrough)
    {
    }
    void setCaption(const QString& caption);
    void setVisible(bool visible);

private:
    QLabel* label_;
    bool autoSize_;
    detail::Announcer* announcer_;  // null: the label does not speak
};

class TextBox {
public:
    explicit TextBox(detail::BoxEdit* box) : box_(box) {}
    QString text() const;
    void setText(const QString& text);
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    // Caret position in characters from the left; past the end means the end.
    void setSelStart(int position);
    void setFocus();
    void onChange(std::function<void()> handler);
    void onKeyPress(std::function<void(KeyCode&)> handler);
    void onClick(std::function<void()> handler);

private:
    detail::BoxEdit* box_;
};

class OptionButton {
public:
    explicit OptionButton(QRadioButton* option) : option_(option) {}
    void setCaption(const QString& caption);
    void setVisible(bool visible);
    void unselect();
    void onClick(std::function<void()> handler);

private:
    QRadioButton* option_;
};

class PictureBox {
public:
    explicit PictureBox(QLabel* picture) : picture_(picture) {}
    void setVisible(bool visible);

private:
    QLabel* picture_;
};

class Timer {
public:
    explicit Timer(QTimer* timer) : timer_(timer) {}
    // 0 stops the ticks; any other interval ticks once per interval from now.
    void setInterval(int milliseconds);
    void onTick(std::function<void()> handler);

private:
    QTimer* timer_;
};

class MenuItem {
public:
    explicit MenuItem(QAction* item) : item_(item) {}
    void onClick(std::function<void()> handler);

private:
    QAction* item_;
};

// A control of any kind that shows a caption, for the steps that write the
// captions of a list of controls; each keeps the rules of its own kind.
class Captioned {
    using Control = std::variant<CommandButton, Frame, Label, OptionButton>;

public:
    template <std::convertible_to<Control> Adapter>
    Captioned(Adapter control) : control_(std::move(control))
    {
    }
    void setCaption(const QString& caption)
    {
        std::visit([&caption](auto& control) { control.setCaption(caption); }, control_);
    }

private:
    Control control_;
};

}  // namespace addizione::ui
