// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character code of a key pressed in a text box, as the key-press
// callbacks receive it and may replace it.

#include <cstdint>

namespace addizione::ui {

// A 16-bit character code.
using KeyCode = std::int16_t;

// The code a key-press callback puts in place of a key to make the box act as
// for Backspace.
inline constexpr KeyCode backspaceCode = 8;

}  // namespace addizione::ui
