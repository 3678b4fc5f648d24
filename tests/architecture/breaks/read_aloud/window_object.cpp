// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the voice reaches into the window object it listens to.
#include "form/form1.h"
