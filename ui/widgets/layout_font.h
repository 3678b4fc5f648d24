// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A font of the layout as Qt draws it. The layout was drawn for MS Sans Serif
// and Verdana: each face of the control table is shown in the family that
// stands for it on this system (face_family.h), in the table's size and style.

#include "ui/table/control_table.h"

#include <QFont>

namespace addizione::ui::detail {

// The layout was drawn at 96 dpi: the size is set in pixels, so that the
// captions fit whatever dpi the screen reports.
QFont layoutFont(const Font& font);

}  // namespace addizione::ui::detail
