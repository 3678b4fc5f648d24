// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/face_family.h"

namespace addizione::ui::detail {

// Windows has the faces the layout was drawn for: MS Sans Serif's outline
// face, Microsoft Sans Serif, and Verdana.
QString faceFamily(Face face)
{
    return face == Face::Verdana ? QStringLiteral("Verdana") : QStringLiteral("Microsoft Sans Serif");
}

// The system's own fonts.
void loadFaces() {}

}  // namespace addizione::ui::detail
