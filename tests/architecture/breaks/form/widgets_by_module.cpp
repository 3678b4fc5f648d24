// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the window object reaches a widget by its module's path.
#include <QtWidgets/QWidget>
