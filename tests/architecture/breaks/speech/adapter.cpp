// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the speaker reaches the adapter over the widgets.
#include "ui/controls.h"
