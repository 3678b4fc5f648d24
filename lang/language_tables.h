#pragma once
// The five language tables: every text the window shows in the pupil's language,
// exactly as it is shown, blanks included. Constants of the program: there are
// no language files.

#include <array>
#include <string_view>

namespace addizione::lang {

struct LanguageTable {
    std::u16string_view chooseHintText;
    std::u16string_view checkText;
    std::u16string_view executeText;
    std::u16string_view commentsText;
    std::u16string_view writeResultText;
    std::u16string_view writeFirstText;
    std::u16string_view writeSecondText;
    std::u16string_view rightText;
    std::u16string_view wrongText;
    std::u16string_view errorsWord;
    std::u16string_view sumIsText;
    std::u16string_view datePrefix;  // dateText is this followed by today's date
    std::u16string_view questionsZeroText;
    std::u16string_view errorsZeroText;
    std::u16string_view questionsWord;
    std::u16string_view timePrefix;
    std::u16string_view nowCheckText;
    std::u16string_view within10Text;
    std::u16string_view within20Text;
    std::u16string_view within100Text;
    std::u16string_view within1000Text;
    std::u16string_view iChooseText;
    std::u16string_view titleText;
    std::u16string_view resetText;
    std::u16string_view cleanText;
    std::u16string_view choiceText;
    std::u16string_view pcChoosesText;
};

extern const LanguageTable italian;
extern const LanguageTable french;
extern const LanguageTable english;
extern const LanguageTable spanish;
extern const LanguageTable portuguese;

}  // namespace addizione::lang
