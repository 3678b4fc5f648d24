// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/layout_font.h"

#include "ui/widgets/face_family.h"

#include <cmath>

namespace addizione::ui::detail {

QFont layoutFont(const Font& font)
{
    QFont qfont(faceFamily(font.face));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(int(std::lround(font.points * 96.0 / 72.0)));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

}  // namespace addizione::ui::detail
