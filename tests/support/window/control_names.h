// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls the window tests name most often, by their names in the window.

#include <QString>

#include <string_view>

namespace addizione::testing {

// A name from the window's tables (ui/table/control_table.h), as Qt spells an
// object's name.
inline QString nameOf(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

}  // namespace addizione::testing

namespace addizione::testing::controls {

inline const QString text1 = QStringLiteral("Text1");
inline const QString text2 = QStringLiteral("Text2");
inline const QString text3 = QStringLiteral("Text3");
inline const QString check = QStringLiteral("controlla");
inline const QString execute = QStringLiteral("esegui");
inline const QString clean = QStringLiteral("pulisci");
inline const QString message = QStringLiteral("messaggio");
inline const QString praise = QStringLiteral("messGiusto");
inline const QString resultPrompt = QStringLiteral("risultato");
inline const QString questions = QStringLiteral("domande");
inline const QString errors = QStringLiteral("errori");
inline const QString rangePanel = QStringLiteral("Frame1");
inline const QString timeLabel = QStringLiteral("ora");

}  // namespace addizione::testing::controls
