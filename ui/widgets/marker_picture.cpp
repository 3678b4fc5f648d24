// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/marker_picture.h"

#include <QImage>
#include <QPixmap>
#include <QRgb>

#include <array>
#include <cmath>
#include <string_view>

namespace addizione::ui {

namespace {
// The marker: a thick left-pointing arrow, 32 x 32, in four colours of the
// standard 16-colour palette: n navy, b blue, w white, s silver. '.' is
// transparent; the picture box's own background shows through. The pixels
// are worked out when the program is compiled, not at every start.
constexpr int arrowSide = 32;

// clang-format off
constexpr std::array<std::string_view, arrowSide> arrowRows = {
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

constexpr QRgb colourOf(char pixel)
{
    switch (pixel) {
    case 'n': return 0xFF000080;
    case 'b': return 0xFF0000FF;
    case 'w': return 0xFFFFFFFF;
    case 's': return 0xFFC0C0C0;
    default: return 0x00000000;
    }
}

// clang-format off
constexpr std::array<QRgb, arrowSide * arrowSide> arrowPixels = [] {
    std::array<QRgb, arrowSide * arrowSide> pixels{};
    for (std::size_t y = 0; y < arrowSide; ++y)
        for (std::size_t x = 0; x < arrowSide; ++x)
            pixels[y * arrowSide + x] = colourOf(arrowRows[y][x]);
    return pixels;
}();
// clang-format on
}  // namespace

QImage markerImage(int side)
{
    // Reads the compiled pixels in place; a change would copy them first.
    const QImage arrow(reinterpret_cast<const uchar*>(arrowPixels.data()), arrowSide, arrowSide, QImage::Format_ARGB32);
    return side == arrowSide ? arrow : arrow.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap markerPicture(qreal devicePixelRatio)
{
    const int side = int(std::lround(32 * devicePixelRatio));
    QPixmap picture = QPixmap::fromImage(markerImage(side));
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace addizione::ui
