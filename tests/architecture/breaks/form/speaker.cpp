// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: a handler reaches the speaker past the adapter.
#include "speech/speaker.h"
