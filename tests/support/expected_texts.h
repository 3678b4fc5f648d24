// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window must show in each of its five languages, written out once
// for every test and script, apart from the program's own tables (lang/): the
// tests hold the program to these texts, blanks and all.

#include <QString>

#include <array>
#include <string_view>

namespace addizione::testing {

// In the order of the language panel, from the top, and of the menu bar.
enum class Language { Italian, French, English, Spanish, Portuguese };
inline constexpr std::array<Language, 5> languages{Language::Italian, Language::French, Language::English,
                                                   Language::Spanish, Language::Portuguese};

// What chooses a language: its button on the panel and its item on the menu
// bar, by their object names, with the button's caption; and its code and
// name, as the window says them where the pupil rests on it.
struct LanguageControls {
    QString panelButton;
    QString menuItem;
    QString buttonCaption;
    QString code;  // BCP 47
    QString name;  // in the language itself
    QString englishName;
};
const LanguageControls& controlsOf(Language language);

// Each text of a language, under the name the window object gives it; the
// date label is datePrefix followed by the date.
struct ExpectedTexts {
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
    QString datePrefix;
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
const ExpectedTexts& textsOf(Language language);

// Every text by its name, in the order above, for tests that go through all.
struct TextKey {
    std::string_view name;
    QString ExpectedTexts::*text;
};
extern const std::array<TextKey, 27> textKeys;

// The controls that show a language's texts once it is chosen, each with the
// text it shows then (the date label and the time label, which add the date
// and the time, and the prompts, which come and go with a problem, aside).
struct CaptionOnChoice {
    QString control;
    QString ExpectedTexts::*text;
};
extern const std::array<CaptionOnChoice, 16> captionsOnChoice;

}  // namespace addizione::testing
