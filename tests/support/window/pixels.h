// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A control's pixels as the pupil sees them in a grab of the whole window, and
// how far two colours stand apart to the eye.

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace addizione::testing {

// The colours of the pixels of one area of a control that the pupil sees (not
// covered by another control), with how often each occurs.
struct Pixels {
    QHash<QRgb, int> counts;
    int total = 0;

    QRgb commonest() const;
};

// 'area' is in the control's own coordinates; the image is a grab of 'window'.
Pixels visiblePixels(const QImage& image, QWidget* window, QWidget* control, const QRect& area);
// The whole box of the control less 'inset' pixels all round.
Pixels visiblePixels(const QImage& image, QWidget* window, QWidget* control, int inset);

// The contrast ratio of two colours by their relative luminance (WCAG 2): from
// 1 for the same colour to 21 for black on white.
double contrastRatio(QRgb first, QRgb second);

QString hex(QRgb colour);

}  // namespace addizione::testing
