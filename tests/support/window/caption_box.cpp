// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace addizione::testing {

CaptionBox captionBoxOf(const ui::ControlRow& row, QWidget* control)
{
    constexpr int wrap = Qt::TextWordWrap;
    switch (row.kind) {
    case ui::Kind::Label:
    case ui::Kind::AutoSizeLabel: {
        auto* label = static_cast<QLabel*>(control);
        return {label->contentsRect(), int(Qt::AlignLeft | Qt::AlignTop) | (label->wordWrap() ? wrap : 0)};
    }
    case ui::Kind::GraphicalButton: return {control->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | wrap};
    case ui::Kind::StandardButton: {
        auto* button = static_cast<QPushButton*>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button), Qt::AlignCenter};
    }
    case ui::Kind::OptionButton: {
        auto* option = static_cast<QRadioButton*>(control);
        QStyleOptionButton style;
        style.initFrom(option);
        return {option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option),
                Qt::AlignLeft | Qt::AlignVCenter | wrap};
    }
    case ui::Kind::Frame: return {control->rect().adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignTop | wrap};
    case ui::Kind::TextBox: {
        // Inside the sunken frame, clear of its edge.
        const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control) + 1;
        return {control->rect().adjusted(frame, frame, -frame, -frame),
                int(static_cast<QLineEdit*>(control)->alignment())};
    }
    case ui::Kind::PictureBox:
    case ui::Kind::Timer: break;
    }
    return {};
}

}  // namespace addizione::testing
