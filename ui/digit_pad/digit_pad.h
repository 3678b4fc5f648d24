// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pad of digit keys, for fingers on a touch screen or a
// whiteboard. Each key types its key into the number box that has the focus,
// through the same key press as a keyboard's, so the box's key hook, its
// change handler and every rule of the window apply as to a typed key; a key
// never takes the focus, and with no number box focused it does nothing.

#include "ui/table/control_table.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

namespace addizione::ui::detail {

class PadKey;

// What the pad stands beside, in pixels, as the window hands it over from the
// control table: the layout's extent on the window (the right edge of its
// rightmost control, the bottom edge of its lowest), the top of its first
// number box, and that box's font, in whose face and weight the keys show
// their digits, sized to the keys.
struct PadGround {
    QRect layout;
    int firstBoxTop = 0;
    Font digits;
};

// Where the pad stands in a client area of the given size, and the side of its
// square keys. Where the window leaves room right of the layout, a block of
// three columns there, level with the first box, its keys grown with the room
// up to twice the smallest; else the keys in one row along the bottom edge,
// under the bottom row of buttons, where they hide the least.
struct PadPlace {
    QRect area;
    int side = 0;
    bool block = false;
};
PadPlace padPlace(QSize client, const PadGround& ground);

// Built only when shown: a child of the window's client area, in front of
// every control, placed anew whenever the client area changes size.
class DigitPad final : public QWidget {
public:
    DigitPad(QWidget* client, const PadGround& ground);

    // Names the pad and the key that shows no caption for assistive
    // technology, in the pupil's language.
    void describe(const std::function<QString(const QString&)>& inPupilsLanguage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* client_;
    PadGround ground_;
    std::vector<PadKey*> keys_;
};

}  // namespace addizione::ui::detail
