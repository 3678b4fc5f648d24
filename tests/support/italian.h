// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window says in Italian, as the window tests expect it most often:
// the texts of the language, and the captions composed of them that the
// tests meet again and again.

#include "tests/support/expected_texts.h"

#include <QString>

namespace addizione::testing::italian {

inline const ExpectedTexts& texts = textsOf(Language::Italian);
inline const QString writeFirst = texts.writeFirstText;
inline const QString writeSecond = texts.writeSecondText;
inline const QString writeResult = texts.writeResultText;
inline const QString nowCheck = texts.nowCheckText;
inline const QString comments = texts.commentsText;
inline const QString wrong = texts.wrongText;
inline const QString questionsZero = texts.questionsZeroText;
inline const QString errorsZero = texts.errorsZeroText;
// The counters after the first question and the first mistake, and the
// praise of 9 + 8 = 17, as the pupil reads them.
inline const QString questionsOne = QStringLiteral("Domande 1");
inline const QString errorsOne = QStringLiteral("Errori   1");
inline const QString praiseFor9And8 = QStringLiteral("L'operazione era giusta: 9 + 8 = 17");

}  // namespace addizione::testing::italian
