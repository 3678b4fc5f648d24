// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the current language as the window holds them: one value, all
// empty until a language is chosen, replaced whole at each choice.

#include "lang/language_tables.h"

#include <QString>

namespace addizione::lang {

struct Texts : LanguageTable {
    QString dateText;  // datePrefix followed by today's date
};

// The table's texts, with the date text composed for the given date.
Texts textsFor(const LanguageTable& table, const QString& today);

}  // namespace addizione::lang
