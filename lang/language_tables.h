// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The five language tables: every text the window shows in the pupil's language,
// exactly as it is shown, blanks included. Constants of the program: there are
// no language files.

#include <QString>

namespace addizione::lang {

struct LanguageTable {
    QString chooseHintText;
    QString checkText;
    QString executeText;
    QString commentsText;
    QString writeResultText;
    QString writeFirstText;
    QString writeSecondText;
    QString rightText;
    QString wrongText;
    QString errorsWord;
    QString sumIsText;
    QString datePrefix;  // dateText is this followed by today's date
    QString questionsZeroText;
    QString errorsZeroText;
    QString questionsWord;
    QString timePrefix;
    QString nowCheckText;
    QString within10Text;
    QString within20Text;
    QString within100Text;
    QString within1000Text;
    QString iChooseText;
    QString titleText;
    QString resetText;
    QString cleanText;
    QString choiceText;
    QString pcChoosesText;
};

extern const LanguageTable italian;
extern const LanguageTable french;
extern const LanguageTable english;
extern const LanguageTable spanish;
extern const LanguageTable portuguese;

}  // namespace addizione::lang
