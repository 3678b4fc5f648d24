// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QImage;
class QPixmap;

namespace addizione::ui {

// The arrow shown by the three marker pictures beside the number boxes: 32 x 32
// logical pixels, drawn for a screen of the given device pixel ratio. Each of
// its pixels becomes a block of whole device pixels (nearest neighbour), so the
// arrow stays sharp at 150 %, 200 % or any other scale.
QPixmap markerPicture(qreal devicePixelRatio = 1.0);

// The arrow enlarged to side x side pixels the same way, for the window icon.
QImage markerImage(int side);

}  // namespace addizione::ui
