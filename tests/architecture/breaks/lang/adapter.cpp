// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the language tables reach the adapter over the widgets.
#include "ui/controls.h"
