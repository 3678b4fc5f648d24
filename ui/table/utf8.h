// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tables' texts, UTF-8, as the window shows them.

#include <QString>

#include <string_view>

namespace addizione::ui {

inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace addizione::ui
