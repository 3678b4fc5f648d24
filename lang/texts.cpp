// SPDX-License-Identifier: GPL-3.0-or-later

#include "lang/texts.h"

namespace addizione::lang {

Texts textsFor(const LanguageTable& table, const QString& today) { return {table, table.datePrefix + today}; }

}  // namespace addizione::lang
