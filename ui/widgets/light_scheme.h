// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colours the window shows where the layout leaves a
// colour to the platform, the same on every desktop.

#include <QPalette>

namespace addizione::ui::detail {

// The light scheme the layout was drawn on, in every role of every colour
// group that a style paints with: grey button face behind the window, frames,
// labels, options and standard buttons, black text, white boxes with black
// digits. A locked box keeps its grey face, its digits dark grey; a locked
// standard button greys its caption.
QPalette lightScheme();

// The style the window is drawn in, whichever a desktop's platform theme picks.
inline constexpr char windowStyle[] = "Fusion";

}  // namespace addizione::ui::detail
