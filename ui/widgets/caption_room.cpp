// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/caption_room.h"

#include "ui/table/control_table.h"
#include "ui/widgets/qt_widgets.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>
#include <string>

namespace addizione::ui::detail {

namespace {

QRect pixelRect(Twips left, Twips top, Twips width, Twips height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

bool within(const QRect& needed, const QRect& box)
{
    return needed.width() <= box.width() && needed.height() <= box.height();
}

bool labelCaptionFits(const QLabel& label)
{
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box = label.contentsRect();
    return within(label.fontMetrics().boundingRect(box, flags, label.text()), box);
}

bool optionCaptionFits(const QRadioButton& option)
{
    QStyleOptionButton style;
    style.initFrom(&option);
    const QRect box = option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    return within(option.fontMetrics().boundingRect(box, optionCaptionFlags, option.text()), box);
}

// 'box' made 'length' long along 'axis', towards its start (left, top) or
// its end.
QRect stretched(QRect box, int length, Qt::Orientation axis, bool towardsStart)
{
    if (axis == Qt::Horizontal)
        towardsStart ? box.setLeft(box.right() + 1 - length) : box.setWidth(length);
    else
        towardsStart ? box.setTop(box.bottom() + 1 - length) : box.setHeight(length);
    return box;
}

// The least box between home and room in which the caption fits: wider
// first, towards the side where the room lies beyond home; then, at the
// room's width, taller. The room itself where nothing less will do.
QRect leastFittingBox(QWidget& control, const QRect& home, const QRect& room, const std::function<bool()>& fits)
{
    const auto tries = [&](const QRect& box) {
        control.setGeometry(box);
        return fits();
    };
    if (tries(home))
        return home;
    const bool leftwards = room.right() == home.right() && room.left() < home.left();
    for (int width = home.width() + 1; width <= room.width(); ++width) {
        const QRect box = stretched(home, width, Qt::Horizontal, leftwards);
        if (tries(box))
            return box;
    }
    const bool upwards = room.bottom() == home.bottom() && room.top() < home.top();
    const QRect wide = stretched(home, room.width(), Qt::Horizontal, leftwards);
    for (int height = home.height() + 1; height <= room.height(); ++height) {
        const QRect box = stretched(wide, height, Qt::Vertical, upwards);
        if (tries(box))
            return box;
    }
    return room;
}

}  // namespace

void fitCaptionInRoom(QLabel& label, bool autoSize)
{
    const std::string name = label.objectName().toStdString();
    const CaptionRoomRow* room = captionRoom(name);
    if (!room)
        return;
    const QRect roomBox = pixelRect(room->left, room->top, room->width, room->height);
    if (autoSize) {
        // On one line, as long as the room is wide enough for it.
        label.setWordWrap(false);
        label.adjustSize();
        if (label.width() <= roomBox.width())
            return;
        label.setWordWrap(true);
        const int height = std::min(label.heightForWidth(roomBox.width()), roomBox.height());
        label.setGeometry(label.x(), label.y(), roomBox.width(), height);
        return;
    }
    const ControlRow* row = controlRow(name);
    const QRect home = pixelRect(row->left, row->top, row->width, row->height);
    label.setGeometry(leastFittingBox(label, home, roomBox, [&label] { return labelCaptionFits(label); }));
}

void fitCaptionInRoom(QRadioButton& option)
{
    const std::string name = option.objectName().toStdString();
    const CaptionRoomRow* room = captionRoom(name);
    if (!room)
        return;
    const ControlRow* row = controlRow(name);
    const QRect home = pixelRect(row->left, row->top, row->width, row->height);
    const QRect roomBox = pixelRect(room->left, room->top, room->width, room->height);
    option.setGeometry(leastFittingBox(option, home, roomBox, [&option] { return optionCaptionFits(option); }));
}

}  // namespace addizione::ui::detail
