// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_test.h"

namespace addizione::testing {

void WindowTest::openWindow()
{
    driver = std::make_unique<WindowDriver>(options_.commandLine, options_.activation);
    if (!options_.chosenLanguage.isEmpty())
        driver->chooseLanguage(options_.chosenLanguage);
}

}  // namespace addizione::testing
