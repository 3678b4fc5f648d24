// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The font family that shows a face of the layout on this
// system (face_family_linux.cpp, face_family_windows.cpp).

#include "ui/table/control_table.h"

#include <QString>

namespace addizione::ui::detail {

// The family that stands for 'face' here; its size and style come from the
// control table.
QString faceFamily(Face face);

}  // namespace addizione::ui::detail
