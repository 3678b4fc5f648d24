// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

namespace addizione::exercise {

// One more on a 16-bit count, which stays at 32767 once it gets there: it
// neither wraps to a negative number nor stops the program.
constexpr std::int16_t countOneMore(std::int16_t count)
{
    return count == std::numeric_limits<std::int16_t>::max() ? count : std::int16_t(count + 1);
}

}  // namespace addizione::exercise
