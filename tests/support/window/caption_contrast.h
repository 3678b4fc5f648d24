// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How well the pupil can read every caption and every box's digits, from the
// pixels of the grabbed window: the ink of the text against the fill around it.

#include "window_driver.h"

#include <QImage>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <vector>

namespace addizione::testing {

struct CaptionContrast {
    QString control;  // the control's name, or the menu item's
    QString caption;  // a box's digits for a box
    QRgb fill = 0;    // the commonest colour of the control's visible pixels
    QRgb ink = 0;     // of the other colours where the caption lies, the one farthest from the fill
    double ratio = 1;
    // What it must reach: 3 for a caption, 4.5 for a box's digits, the
    // layout's own pair where the layout gives colours that fall short, 0 for
    // a locked standard button (its grey says "not now" and is not for reading).
    double required = 0;
};

// Every caption and box with digits that the pupil sees in 'grab' (a grab of
// the driver's window): visible controls, and the menu bar's items. A caption
// mostly covered by another control is left out.
std::vector<CaptionContrast> captionContrasts(const WindowDriver& driver, const QImage& grab);

// The readings below what they must reach, one line each.
QStringList contrastFaults(const std::vector<CaptionContrast>& readings);

// One line per reading, for the test's log.
QString describe(const CaptionContrast& reading);

// The lowest contrast each control showed over many readings, for a test's
// log; locked standard buttons are left out.
class LowestContrasts {
public:
    void note(const std::vector<CaptionContrast>& readings);
    // "control ratio:1, ..." in the order of the controls' names.
    QString text() const;

private:
    QMap<QString, double> lowest_;
};

}  // namespace addizione::testing
