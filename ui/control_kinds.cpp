// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_kinds_p.h"

#include "ui/announcements/accessibility.h"
#include "ui/widgets/marker_label.h"
#include "ui/widgets/qt_widgets.h"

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
    // Known before its first caption, and before assistive technology first asks.
    if (row.speaks != Speaks::No)
        setSpeaks(*label, row.speaks);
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

// The captions are written through the adapters, as the handlers write them.
Captioned frameOf(QWidget& widget, const ControlRow&, Announcer*) { return Frame(&static_cast<QGroupBox&>(widget)); }
Captioned commandButtonOf(QWidget& widget, const ControlRow&, Announcer*)
{
    return CommandButton(&static_cast<CommandPushButton&>(widget));
}
Captioned labelOf(QWidget& widget, const ControlRow& row, Announcer* announcer)
{
    return labelFor(static_cast<QLabel&>(widget), row, announcer);
}
Captioned optionButtonOf(QWidget& widget, const ControlRow&, Announcer*)
{
    return OptionButton(&static_cast<QRadioButton&>(widget));
}

// Built, a label is written as a fixed one that says nothing: it is not yet
// in view, nor its caption one that a handler wrote.
// clang-format off
constexpr KindRules frames{
    frame,
    [](QWidget& widget, const QString& caption) { Frame(&static_cast<QGroupBox&>(widget)).setCaption(caption); },
    frameOf};
constexpr KindRules commandButtons{
    commandButton,
    [](QWidget& widget, const QString& caption) { CommandButton(&static_cast<CommandPushButton&>(widget)).setCaption(caption); },
    commandButtonOf};
constexpr KindRules labels{
    label,
    [](QWidget& widget, const QString& caption) { Label(&static_cast<QLabel&>(widget), false).setCaption(caption); },
    labelOf};
constexpr KindRules textBoxes{
    textBox,
    [](QWidget& widget, const QString& caption) { TextBox(&static_cast<BoxEdit&>(widget)).setText(caption); },
    nullptr};
constexpr KindRules optionButtons{
    optionButton,
    [](QWidget& widget, const QString& caption) { OptionButton(&static_cast<QRadioButton&>(widget)).setCaption(caption); },
    optionButtonOf};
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

Label labelFor(QLabel& label, const ControlRow& row, Announcer* announcer)
{
    return {&label, row.kind == Kind::AutoSizeLabel, row.speaks != Speaks::No ? announcer : nullptr};
}

}  // namespace addizione::ui::detail
