// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the widget adapter reaches the speech plugin's speaker.
#include "speech/speaker.h"
