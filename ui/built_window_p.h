// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window built from the control table, once: the main
// window, its menu bar and every control and timer, each in its place, font,
// colours, caption and start state, stacked and tab-ordered as listed.

#include "ui/digit_pad/digit_pad.h"

#include <memory>
#include <string_view>
#include <unordered_map>

class QMainWindow;
class QObject;

namespace addizione::ui::detail {

struct BuiltWindow {
    std::unique_ptr<QMainWindow> window;
    // Every control, timer and menu item by its name in the tables: one
    // look-up instead of a walk through the children.
    std::unordered_map<std::string_view, QObject*> objects;
    // What the digit pad, built later or not at all, stands beside.
    PadGround padGround;
};

// The application is set up first (ui/application_setup.h); else throws
// std::logic_error. The window is hidden.
BuiltWindow buildFromTable();

}  // namespace addizione::ui::detail
