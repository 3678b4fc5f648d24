// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application_setup.h"

#include "ui/announcements/accessibility.h"
#include "ui/widgets/face_family.h"
#include "ui/widgets/light_scheme.h"

#include <QApplication>
#include <QStyle>

namespace addizione::ui {

void setUpApplication()
{
    if (QApplication::style()->name().compare(QLatin1String(detail::windowStyle), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QLatin1String(detail::windowStyle));
    detail::installSpeakingLabels();
    detail::loadFaces();
}

}  // namespace addizione::ui
