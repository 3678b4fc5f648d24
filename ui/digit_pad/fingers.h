// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the pupil points with a finger, where the pad shows by itself:
// where Qt reports a touch screen (fingers_qt.cpp); in the browser, where the
// page's pointer is coarse (fingers_web.cpp), since Qt there reports a touch
// screen on every device.

namespace addizione::ui::detail {

bool pointedWithFingers();

}  // namespace addizione::ui::detail
