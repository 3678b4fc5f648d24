// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window needs of the whole process, set up once the application
// object exists and before the window is built.

namespace addizione::ui {

// The window's style, wherever the desktop's platform theme picked another
// (the look stays one on every desktop, ui/widgets/light_scheme.h), and what
// assistive technology learns of the labels that speak to the pupil: Qt's
// accessibility factory for them, and the update handler that holds back Qt's
// own reports of their shows (ui/announcements/held_back_shows.h). The style
// is checked again at every call; the rest is installed by the first.
void setUpApplication();

}  // namespace addizione::ui
