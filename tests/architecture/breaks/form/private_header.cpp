// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the window object reaches a header private to ui/.
#include "ui/built_window_p.h"
