// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/face_family.h"

#include <QDir>
#include <QFontDatabase>

namespace addizione::ui::detail {

// A browser lends a page none of its fonts. The program carries Liberation
// Sans, regular and bold, as on Linux; Qt's platform plugin carries DejaVu
// Sans, Linux's stand-in for Verdana.
QString faceFamily(Face face)
{
    return face == Face::Verdana ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans");
}

void loadFaces()
{
    const QDir faces(QStringLiteral(":/faces"));
    for (const QString& file : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(file));
}

}  // namespace addizione::ui::detail
