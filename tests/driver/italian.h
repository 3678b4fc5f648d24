// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window says in Italian, as the window tests expect it most often.

#include <QString>

namespace addizione::testing::italian {

inline const QString writeFirst = QStringLiteral("Scrivi il primo addendo");
inline const QString writeSecond = QStringLiteral("Scrivi il secondo addendo");
inline const QString writeResult = QStringLiteral("Scrivi il risultato ");
inline const QString nowCheck = QStringLiteral(" ora controlla");
inline const QString comments = QStringLiteral(" Leggi qui le mie osservazioni");
inline const QString wrong = QStringLiteral("Non va bene, riprova oppure clicca su Esegui");
inline const QString questionsZero = QStringLiteral("Domande 0");
inline const QString questionsOne = QStringLiteral("Domande 1");
inline const QString errorsZero = QStringLiteral("Errori 0");
inline const QString errorsOne = QStringLiteral("Errori   1");
inline const QString praiseFor9And8 = QStringLiteral("L'operazione era giusta: 9 + 8 = 17");

}  // namespace addizione::testing::italian
