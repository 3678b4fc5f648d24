// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader hears of the labels that speak to the pupil: each as
// it says something new, without the pupil moving there.

#include "said/said_to_the_pupil.h"

#include <span>

namespace addizione::ui {

// A listener for ui::Window::onSaidToThePupil: tells assistive technology of
// every label that now says something.
void tellAssistiveTechnology(std::span<const said::SaidToThePupil> labels);

}  // namespace addizione::ui
