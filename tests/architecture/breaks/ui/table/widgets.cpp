// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the control table reaches the widgets built from it.
#include "ui/widgets/qt_widgets.h"
