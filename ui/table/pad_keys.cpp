// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/pad_keys.h"

#include <array>

namespace addizione::ui {

namespace {

// Digits in the order a pupil counts them, 1 to 9 in three rows from the
// top, 0 below them as on a telephone, and beside the 0 the key that takes
// back the digit typed last.
// clang-format off
constexpr std::array padKeys = std::to_array<PadKeyRow>({
//   name           caption  description          row column columns
    {"digitKey1",   "1",     "",                  0,  0,     1},
    {"digitKey2",   "2",     "",                  0,  1,     1},
    {"digitKey3",   "3",     "",                  0,  2,     1},
    {"digitKey4",   "4",     "",                  1,  0,     1},
    {"digitKey5",   "5",     "",                  1,  1,     1},
    {"digitKey6",   "6",     "",                  1,  2,     1},
    {"digitKey7",   "7",     "",                  2,  0,     1},
    {"digitKey8",   "8",     "",                  2,  1,     1},
    {"digitKey9",   "9",     "",                  2,  2,     1},
    {"digitKey0",   "0",     "",                  3,  0,     2},
    {"takeBackKey", "",      "Take back a digit", 3,  2,     1},
});
// clang-format on

}  // namespace

std::span<const PadKeyRow> digitPadTable() { return padKeys; }

}  // namespace addizione::ui
