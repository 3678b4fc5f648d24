// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The source of the computer's problems. It starts from the same state on every
// start of the program, so the same range choices give the same problems.

#include <cstdint>
#include <random>

namespace addizione::exercise {

class RandomSource {
public:
    // The next value r, 0 <= r < 1, in single precision.
    float next();

private:
    // The 32-bit Mersenne Twister's sequence is fixed by the C++ standard, so
    // the draws are the same with every compiler and library.
    std::mt19937 engine_{5489u};
};

// One draw within 1..upper: the whole part of upper * r + 1, computed in double
// precision (in single precision upper * r rounds up to upper for r close to 1).
int drawAddend(int upper, float r);

}  // namespace addizione::exercise
