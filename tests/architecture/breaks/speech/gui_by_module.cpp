// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the speaker reaches Qt GUI.
#include <QtGui/QColor>
