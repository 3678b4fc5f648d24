// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: a room behind the window reaches the window above it.
#include "ui/window.h"
