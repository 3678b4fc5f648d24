// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the window's outer frame, border and title bar
// included, is to stand, in twips from the primary screen's top-left corner,
// and the size of that screen. Before the window is shown the place and size
// are only kept: the window asks for them as it shows, and each later change
// asks again (frame_placement.h).

#include "ui/table/control_table.h"

class QWidget;

namespace addizione::ui::detail {

class WindowPlace {
public:
    explicit WindowPlace(QWidget& window) : window_(&window) {}

    void setLeft(Twips left);
    void setTop(Twips top);
    void setWidth(Twips width);
    void setHeight(Twips height);
    static Twips screenWidth();
    static Twips screenHeight();

    // As the window is shown: asks for the place, where one was given; else
    // the window stands where Qt puts it.
    void applyIfGiven();

private:
    void changed();
    void apply();

    QWidget* window_;
    Twips left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool placed_ = false;  // a place or size was given; else Qt's own stand
};

}  // namespace addizione::ui::detail
