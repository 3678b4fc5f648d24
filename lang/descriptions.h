// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader calls the controls that show no caption of their own
// (the number boxes, the arrows beside them, the digit pad's take-back key) or
// none before a language is chosen, in the pupil's language. The window's control table gives each
// description in English; these are its words in the other four languages,
// kept beside the language tables, which stay as they are.

#include <QLocale>
#include <QString>

namespace addizione::lang {

// The description, given in English, in one of the five languages; a
// description with no words of its own, or another language, stays English.
QString describedIn(QLocale::Language language, const QString& description);

// The language a pupil is spoken to before choosing one: the locale's, where
// it is one of the five, English otherwise.
QLocale::Language languageOf(const QLocale& locale);

}  // namespace addizione::lang
