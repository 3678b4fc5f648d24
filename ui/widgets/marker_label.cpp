// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/marker_label.h"

#include "ui/widgets/marker_picture.h"

#include <QPixmap>

namespace addizione::ui::detail {

MarkerLabel::MarkerLabel(const QPixmap& arrow, QWidget* parent) : QLabel(parent)
{
    setPixmap(arrow);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MarkerLabel::paintEvent(QPaintEvent* event)
{
    if (!qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF()))
        setPixmap(markerPicture(devicePixelRatioF()));
    QLabel::paintEvent(event);
}

}  // namespace addizione::ui::detail
