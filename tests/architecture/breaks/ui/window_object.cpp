// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the adapter reaches the window object above it.
#include "form/form1.h"
