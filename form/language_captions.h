// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls that show a text of the pupil's language, and the text each
// shows. A language choice writes them in this order (assegnaInizio); start-up
// empties them until then (Form_Load). Data alone, so that the start-up probes
// and the tests read the same list as the window.

#include "lang/language_tables.h"

#include <array>
#include <string_view>

namespace addizione {

struct LanguageCaption {
    std::string_view control;            // its name in the control table
    QString lang::LanguageTable::*text;  // the text it shows
    bool emptiedAtLoad;                  // start-up empties its caption
};

// clang-format off
inline constexpr auto languageCaptions = std::to_array<LanguageCaption>({
    {"controlla", &lang::LanguageTable::checkText,         true},
    {"esegui",    &lang::LanguageTable::executeText,       true},
    {"Label5",    &lang::LanguageTable::chooseHintText,    true},
    {"Label4",    &lang::LanguageTable::titleText,         true},
    {"errori",    &lang::LanguageTable::errorsZeroText,    true},
    {"domande",   &lang::LanguageTable::questionsZeroText, true},
    {"Azzera",    &lang::LanguageTable::resetText,         true},
    {"pulisci",   &lang::LanguageTable::cleanText,         true},
    {"Frame2",    &lang::LanguageTable::choiceText,        true},
    {"Frame1",    &lang::LanguageTable::pcChoosesText,     true},
    {"sceltamia", &lang::LanguageTable::iChooseText,       true},
    {"computer",  &lang::LanguageTable::pcChoosesText,     true},  // the range panel's title too
    // The range options keep their blank until a language is chosen: start-up
    // hides them with their panel.
    {"Option1",   &lang::LanguageTable::within10Text,      false},
    {"Option2",   &lang::LanguageTable::within20Text,      false},
    {"Option3",   &lang::LanguageTable::within100Text,     false},
    {"Option4",   &lang::LanguageTable::within1000Text,    false},
});
// clang-format on

}  // namespace addizione
