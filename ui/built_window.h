// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: the window built from the control table, once: the main
// window, its menu bar and every control and timer, each in its place, font,
// colours, caption and start state, stacked and tab-ordered as listed.

#include "ui/control_table.h"

#include <QString>

#include <memory>
#include <string_view>
#include <unordered_map>

class QMainWindow;
class QObject;
class QWidget;

namespace addizione::ui::detail {

QString fromUtf8(std::string_view text);

struct BuiltWindow {
    std::unique_ptr<QMainWindow> window;
    // Every control, timer and menu item by its name in the tables: one
    // look-up instead of a walk through the children.
    std::unordered_map<std::string_view, QObject*> objects;
};

// The application is set up first (ui/application_setup.h); else throws
// std::logic_error. The window is hidden.
BuiltWindow buildFromTable();

}  // namespace addizione::ui::detail
