// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/digit_pad/pad_keys.h"

#include <array>

namespace addizione::ui {

namespace {

// Digits in the order a pupil counts them, 1 to 9 in three rows from the
// top, 0 below them as on a telephone, and beside the 0 the key that takes
// back the digit typed last: Backspace where the digits are written from the
// left, Delete in the sum's box, where the caret stands in front of the digit
// typed last.
// clang-format off
constexpr std::array padKeys = std::to_array<PadKeyRow>({
//   name           caption  from the left                 from the units             description          row column columns
    {"digitKey1",   "1",     {Qt::Key_1, u'1'},            {Qt::Key_1, u'1'},         "",                  0,  0,     1},
    {"digitKey2",   "2",     {Qt::Key_2, u'2'},            {Qt::Key_2, u'2'},         "",                  0,  1,     1},
    {"digitKey3",   "3",     {Qt::Key_3, u'3'},            {Qt::Key_3, u'3'},         "",                  0,  2,     1},
    {"digitKey4",   "4",     {Qt::Key_4, u'4'},            {Qt::Key_4, u'4'},         "",                  1,  0,     1},
    {"digitKey5",   "5",     {Qt::Key_5, u'5'},            {Qt::Key_5, u'5'},         "",                  1,  1,     1},
    {"digitKey6",   "6",     {Qt::Key_6, u'6'},            {Qt::Key_6, u'6'},         "",                  1,  2,     1},
    {"digitKey7",   "7",     {Qt::Key_7, u'7'},            {Qt::Key_7, u'7'},         "",                  2,  0,     1},
    {"digitKey8",   "8",     {Qt::Key_8, u'8'},            {Qt::Key_8, u'8'},         "",                  2,  1,     1},
    {"digitKey9",   "9",     {Qt::Key_9, u'9'},            {Qt::Key_9, u'9'},         "",                  2,  2,     1},
    {"digitKey0",   "0",     {Qt::Key_0, u'0'},            {Qt::Key_0, u'0'},         "",                  3,  0,     2},
    {"takeBackKey", "",      {Qt::Key_Backspace, u'\b'},   {Qt::Key_Delete, u'\x7f'}, "Take back a digit", 3,  2,     1},
});
// clang-format on

}  // namespace

std::span<const PadKeyRow> digitPadTable() { return padKeys; }

}  // namespace addizione::ui
