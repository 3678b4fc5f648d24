#include "ui/marker_picture.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

namespace addizione::ui {

namespace {
// The marker: a thick left-pointing arrow, 32 x 32, in four colours of the
// standard 16-colour palette. '.' is transparent; the picture box's own
// background shows through.
// clang-format off
const char* const arrowXpm[] = {
    "32 32 5 1",
    ". c None",
    "n c #000080",
    "b c #0000FF",
    "w c #FFFFFF",
    "s c #C0C0C0",
    "................................",
    "................................",
    "................................",
    "...............n................",
    "..............bn................",
    "............bbbn................",
    "...........bbbwn................",
    "..........bbswsn................",
    ".........bbswswn................",
    "........bbswswsn................",
    "......bbbswswswn................",
    ".....bbbswswswswnnnnnnnnnnnnnnn.",
    "....bbwswswswswswswswswswswswsn.",
    "...bbwswswswswswswswswswswswswn.",
    "..bbwswswswswswswswswswswswswsn.",
    "nnnwswswswswswswswswswswswswswn.",
    "nnnnwswswswswswswswswswswswswsn.",
    "..nnnwswswswswswswswswswswswswn.",
    "...nnnwswswswswswswswswswswswsn.",
    "....nnnnswswswswnnnnnnnnnnnnnnn.",
    ".....nnnnswswswsnnnnnnnnnnnnnnn.",
    "......nnnnswswswnnnnnnnnnnnnnnn.",
    "........nnnswswn................",
    ".........nnnswsn................",
    "..........nnnnwn................",
    "...........nnnnn................",
    "............nnnn................",
    "..............nn................",
    "...............n................",
    "................................",
    "................................",
    "................................",
};
// clang-format on
}  // namespace

QImage markerImage(int side)
{
    const QImage arrow(arrowXpm);
    return side == arrow.width() ? arrow : arrow.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap markerPicture(qreal devicePixelRatio)
{
    const int side = int(std::lround(32 * devicePixelRatio));
    QPixmap picture = QPixmap::fromImage(markerImage(side));
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace addizione::ui
