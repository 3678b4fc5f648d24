// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the window shows its pad of digit keys, for fingers.

namespace addizione {

enum class DigitPad {
    IfTouchScreen,  // where Qt reports a touch screen
    Shown,          // --digit-pad
    Hidden,         // --no-digit-pad
};

}  // namespace addizione
