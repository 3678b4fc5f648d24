// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/digit_pad/fingers.h"

#include <QInputDevice>

#include <algorithm>

namespace addizione::ui::detail {

bool pointedWithFingers()
{
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

}  // namespace addizione::ui::detail
