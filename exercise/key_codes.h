#pragma once
// Key codes as the number boxes judge them.

#include "ui/controls.h"

namespace addizione::exercise {

inline constexpr ui::KeyCode backspaceKey = 8;

// A comma or a full stop acts as Backspace in the number boxes.
constexpr ui::KeyCode separatorsAsBackspace(ui::KeyCode key)
{
    return key == u',' || key == u'.' ? backspaceKey : key;
}

constexpr bool isDigitKey(ui::KeyCode key) { return key >= u'0' && key <= u'9'; }

}  // namespace addizione::exercise
