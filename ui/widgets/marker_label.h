// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture box that shows the marker arrow.

#include <QLabel>

namespace addizione::ui::detail {

// Shows the marker drawn for the device pixel ratio of the screen it stands
// on, and draws it anew when the window moves to a screen of another scale.
// It starts with an arrow the window draws once for all its markers.
class MarkerLabel final : public QLabel {
public:
    MarkerLabel(const QPixmap& arrow, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace addizione::ui::detail
