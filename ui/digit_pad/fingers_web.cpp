// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/digit_pad/fingers.h"

#include <emscripten/val.h>

namespace addizione::ui::detail {

// The page's primary pointer is a finger (a tablet's, a phone's, a
// Chromebook's in tablet mode), not a mouse or a touchpad.
bool pointedWithFingers()
{
    return emscripten::val::global("window")
        .call<emscripten::val>("matchMedia", std::string("(pointer: coarse)"))["matches"]
        .as<bool>();
}

}  // namespace addizione::ui::detail
