// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's five languages, each said once: its code, its language as Qt
// knows it and its name in itself. The order is the one the pupil meets them
// in: the language panel's buttons from the top, the menu bar's items from the
// left. The window object ties each to the button and the menu item that
// choose it (form/language_selection.cpp); what the window shows of a language
// lives in its table (language_tables.h).

#include <QLocale>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace addizione::lang {

struct Language {
    QLocale::Language language;
    std::string_view code;  // BCP 47
    std::string_view name;  // in the language itself, UTF-8
};

// clang-format off
inline constexpr std::array<Language, 5> languages{{
//   language            code  name
    {QLocale::Italian,    "it", "Italiano"},
    {QLocale::French,     "fr", "Français"},
    {QLocale::English,    "en", "English"},
    {QLocale::Spanish,    "es", "Español"},
    {QLocale::Portuguese, "pt", "Português"},
}};
// clang-format on

// A language's place in the panel and the menu bar, from 0; none for a
// language that is not one of the five.
constexpr std::optional<std::size_t> placeOf(QLocale::Language language)
{
    for (std::size_t place = 0; place < languages.size(); ++place) {
        if (languages[place].language == language)
            return place;
    }
    return std::nullopt;
}

// The language a pupil is spoken to in where no other is known (before a
// choice, outside the five).
inline constexpr QLocale::Language fallbackLanguage = QLocale::English;

}  // namespace addizione::lang
