// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The digit pad's keys, for fingers (ui::Window::showDigitPad): a table of
// their own beside the controls' and the menus' (control_table.h). The pad
// is built only when it is shown, its keys have no place in twips (they are
// placed in the window's free area as its size allows) and no handler of the
// window object binds them: a digit key acts as the same key typed on a
// keyboard, and the take-back key as Delete typed where the box's digit typed
// last went in.

#include <span>
#include <string_view>

namespace addizione::ui {

struct PadKeyRow {
    std::string_view name;
    // The digit the key types; empty: the take-back key, which shows a picture.
    std::string_view caption;
    // What a screen reader calls a key that shows no caption; English, as in
    // the control table.
    std::string_view description;
    int row, column, columns;  // its cells in the pad's block of three columns
};

// In the order of the keys along a single row, which the block lays out in
// three columns.
std::span<const PadKeyRow> digitPadTable();
inline constexpr std::string_view digitPadName = "digitPad";
inline constexpr std::string_view digitPadDescription = "Digit pad";

}  // namespace addizione::ui
