#pragma once

class QPixmap;

namespace addizione::ui {

// The arrow shown by the three marker pictures beside the number boxes.
QPixmap markerPicture();

}  // namespace addizione::ui
