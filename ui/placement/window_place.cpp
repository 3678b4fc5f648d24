// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement/window_place.h"

#include "ui/placement/frame_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace addizione::ui::detail {

void WindowPlace::setLeft(Twips left)
{
    left_ = left;
    changed();
}
void WindowPlace::setTop(Twips top)
{
    top_ = top;
    changed();
}
void WindowPlace::setWidth(Twips width)
{
    width_ = width;
    changed();
}
void WindowPlace::setHeight(Twips height)
{
    height_ = height;
    changed();
}

Twips WindowPlace::screenWidth() { return twips(QGuiApplication::primaryScreen()->geometry().width()); }
Twips WindowPlace::screenHeight() { return twips(QGuiApplication::primaryScreen()->geometry().height()); }

void WindowPlace::applyIfGiven()
{
    if (placed_)
        apply();
}

void WindowPlace::changed()
{
    placed_ = true;
    if (window_->isVisible())
        apply();
}

// The place is measured from the primary screen's top-left corner, which need
// not be the desktop's (a projector's monitor may lie left of it): a frame
// asked for at 0, 0 with the screen's size covers the primary screen alone.
void WindowPlace::apply()
{
    placeFrame(*window_, *QGuiApplication::primaryScreen(),
               {pixels(left_), pixels(top_), pixels(width_), pixels(height_)});
}

}  // namespace addizione::ui::detail
