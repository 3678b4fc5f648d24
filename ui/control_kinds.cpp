// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_kinds.h"

#include "ui/widgets/marker_label.h"
#include "ui/widgets/qt_widgets.h"
#include "ui/window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace addizione::ui::detail {

namespace {

void noCaption(QWidget&, const QString&) {}

QWidget* frame(const ControlRow&, QWidget* parent, const QPixmap&) { return new FramePanel(parent); }

QWidget* commandButton(const ControlRow& row, QWidget* parent, const QPixmap&)
{
    auto* button = new CommandPushButton(parent);
    if (row.kind == Kind::GraphicalButton && row.back)
        button->setFill(QColor::fromRgb(*row.back));
    return button;
}

QWidget* label(const ControlRow& row, QWidget* parent, const QPixmap&)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(row.kind == Kind::Label);
    label->setAutoFillBackground(true);
    return label;
}

QWidget* textBox(const ControlRow& row, QWidget* parent, const QPixmap&)
{
    auto* box = new BoxEdit(row.writing, parent);
    box->setBackgroundRole(QPalette::Base);
    box->setForegroundRole(QPalette::Text);
    // Every box of the window takes a number: an on-screen keyboard opens on
    // its digits.
    box->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    return box;
}

QWidget* optionButton(const ControlRow&, QWidget* parent, const QPixmap&)
{
    auto* option = new OptionRadioButton(parent);
    option->setAutoFillBackground(true);
    return option;
}

QWidget* pictureBox(const ControlRow&, QWidget* parent, const QPixmap& arrow)
{
    auto* picture = new MarkerLabel(arrow, parent);
    picture->setFocusPolicy(Qt::StrongFocus);  // a tab stop, as the tab order lists it
    return picture;
}

// clang-format off
constexpr KindRules frames{
    frame,
    [](QWidget& widget, const QString& caption) { static_cast<QGroupBox&>(widget).setTitle(caption); },
    [](Window& window, std::string_view name) -> Captioned { return window.frame(name); }};
constexpr KindRules commandButtons{
    commandButton,
    [](QWidget& widget, const QString& caption) { static_cast<QAbstractButton&>(widget).setText(caption); },
    [](Window& window, std::string_view name) -> Captioned { return window.commandButton(name); }};
constexpr KindRules labels{
    label,
    [](QWidget& widget, const QString& caption) { static_cast<QLabel&>(widget).setText(caption); },
    [](Window& window, std::string_view name) -> Captioned { return window.label(name); }};
constexpr KindRules textBoxes{
    textBox,
    [](QWidget& widget, const QString& caption) { static_cast<QLineEdit&>(widget).setText(caption); },
    nullptr};
constexpr KindRules optionButtons{
    optionButton,
    [](QWidget& widget, const QString& caption) { static_cast<QAbstractButton&>(widget).setText(caption); },
    [](Window& window, std::string_view name) -> Captioned { return window.optionButton(name); }};
constexpr KindRules pictureBoxes{pictureBox, noCaption, nullptr};
constexpr KindRules timers{nullptr, noCaption, nullptr};
// clang-format on

}  // namespace

const KindRules& rulesFor(Kind kind)
{
    switch (kind) {
    case Kind::Frame: return frames;
    case Kind::GraphicalButton:
    case Kind::StandardButton: return commandButtons;
    case Kind::Label:
    case Kind::AutoSizeLabel: return labels;
    case Kind::TextBox: return textBoxes;
    case Kind::OptionButton: return optionButtons;
    case Kind::PictureBox: return pictureBoxes;
    case Kind::Timer: return timers;
    }
    return timers;
}

}  // namespace addizione::ui::detail
