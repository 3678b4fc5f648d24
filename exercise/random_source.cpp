// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/random_source.h"

#include <cmath>

namespace addizione::exercise {

float RandomSource::next()
{
    // The top 24 bits fill a float's mantissa exactly: 0 <= r <= 1 - 2^-24.
    constexpr float scale = 1.0f / 16777216.0f;
    return float(engine_() >> 8) * scale;
}

int drawAddend(int upper, float r) { return int(std::floor(double(upper) * double(r) + 1.0)); }

}  // namespace addizione::exercise
