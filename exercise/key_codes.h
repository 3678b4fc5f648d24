// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Key codes as the number boxes judge them: 16-bit character codes.

#include <cstdint>

namespace addizione::exercise {

// A comma or a full stop, which the number boxes take as Backspace.
constexpr bool isSeparatorKey(std::int16_t key) { return key == u',' || key == u'.'; }

constexpr bool isDigitKey(std::int16_t key) { return key >= u'0' && key <= u'9'; }

}  // namespace addizione::exercise
