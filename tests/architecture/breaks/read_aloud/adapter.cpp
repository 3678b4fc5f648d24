// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the voice reaches past what the window says into its adapter.
#include "ui/controls.h"
