// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels.h"

#include <QWidget>

#include <cmath>

namespace addizione::testing {

QRgb Pixels::commonest() const
{
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return best;
}

Pixels visiblePixels(const QImage& image, QWidget* window, QWidget* control, const QRect& area)
{
    Pixels pixels;
    const qreal ratio = image.devicePixelRatio();
    const QRect box = area.intersected(control->rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPoint point = control->mapTo(window, QPoint(x, y));
            if (window->childAt(point) != control)
                continue;
            const QPoint pixel((point.x() + 0.5) * ratio, (point.y() + 0.5) * ratio);
            ++pixels.counts[image.pixel(pixel) & RGB_MASK];
            ++pixels.total;
        }
    }
    return pixels;
}

Pixels visiblePixels(const QImage& image, QWidget* window, QWidget* control, int inset)
{
    return visiblePixels(image, window, control, control->rect().adjusted(inset, inset, -inset, -inset));
}

namespace {
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}
}  // namespace

double contrastRatio(QRgb first, QRgb second)
{
    const double a = luminance(first), b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString hex(QRgb colour) { return QStringLiteral("#%1").arg(colour & RGB_MASK, 6, 16, QLatin1Char('0')).toUpper(); }

}  // namespace addizione::testing
