// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/face_family.h"

namespace addizione::ui::detail {

// The layout was drawn for MS Sans Serif and Verdana, which a Linux desktop
// lacks. Liberation Sans has Arial's metrics, close to the proportions the
// boxes were sized for, and DejaVu Sans is Verdana's broad design. One family
// each: where it is missing, fontconfig's own aliases and its sans-serif
// default stand in, and every further family of a list would cost a fallback
// query at start-up.
QString faceFamily(Face face)
{
    return face == Face::Verdana ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans");
}

// The system's own fonts.
void loadFaces() {}

}  // namespace addizione::ui::detail
