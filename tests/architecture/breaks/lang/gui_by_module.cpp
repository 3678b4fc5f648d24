// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the language tables reach Qt GUI.
#include <QtGui/QColor>
