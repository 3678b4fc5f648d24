// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the window object reaches behind the adapters.
#include "ui/widgets/qt_widgets.h"
