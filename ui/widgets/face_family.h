// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The font family that shows a face of the layout on this
// system (face_family_linux.cpp, face_family_windows.cpp, face_family_web.cpp).

#include "ui/table/control_table.h"

#include <QString>

namespace addizione::ui::detail {

// The family that stands for 'face' here; its size and style come from the
// control table.
QString faceFamily(Face face);

// Makes the families known where the system has none of its own (the
// browser's page): once, before the window is built. Elsewhere does nothing.
void loadFaces();

}  // namespace addizione::ui::detail
