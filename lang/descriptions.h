// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader calls the controls that show no caption of their own
// (the number boxes, the arrows beside them) or none before a language is
// chosen, in the pupil's language. The window's control table gives each
// description in English; these are its words in the other four languages,
// kept beside the language tables, which stay as they are.

#include "lang/language_tables.h"

#include <QString>

class QLocale;

namespace addizione::lang {

// The description in the language of the given table; a description with no
// words of its own there stays in English.
QString describedIn(const LanguageTable& language, const QString& english);

// The language a pupil is spoken to before choosing one: the locale's, where
// it is one of the five, English otherwise.
const LanguageTable& languageOf(const QLocale& locale);

}  // namespace addizione::lang
