// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "form/language_captions.h"
#include "lang/language_tables.h"
#include "lang/locale_texts.h"
#include "lang/texts.h"

#include <algorithm>
#include <vector>

namespace addizione {

// In the order of the languages (lang/languages.h), which is that of the panel
// and of the menu bar. A panel button and the menu item of the same language
// do exactly the same: that language's load, then postCmdLingua.
// clang-format off
const std::array<Form1::LanguageChoice, lang::languages.size()> Form1::languages{{
//   panel button          its handler                  menu item           its handler               texts             time label
    {&Form1::cmdItaliano,   &Form1::cmdItaliano_Click,   &Form1::italiano,   &Form1::italiano_Click,   &lang::italian,    TimeLabel::AtOnce},
    {&Form1::CmdFrançais,   &Form1::CmdFrançais_Click,   &Form1::francais,   &Form1::francais_Click,   &lang::french,     TimeLabel::AtOnce},
    {&Form1::CmdEnglish,    &Form1::CmdEnglish_Click,    &Form1::English,    &Form1::English_Click,    &lang::english,    TimeLabel::AtOnce},
    {&Form1::CmdEspañol,    &Form1::CmdEspañol_Click,    &Form1::Spagnolo,   &Form1::Spagnolo_Click,   &lang::spanish,    TimeLabel::AtNextTick},
    {&Form1::cmdPortuguese, &Form1::cmdPortuguese_Click, &Form1::portoghese, &Form1::portoghese_Click, &lang::portuguese, TimeLabel::AtOnce},
}};

void Form1::cmdItaliano_Click() { italianoSi(); postCmdLingua(); }
void Form1::CmdFrançais_Click() { franceseSi(); postCmdLingua(); }
void Form1::CmdEnglish_Click() { ingleseSI(); postCmdLingua(); }
void Form1::CmdEspañol_Click() { spagnoloSi(); postCmdLingua(); }
void Form1::cmdPortuguese_Click() { portogheSi(); postCmdLingua(); }
void Form1::italiano_Click() { italianoSi(); postCmdLingua(); }
void Form1::francais_Click() { franceseSi(); postCmdLingua(); }
void Form1::English_Click() { ingleseSI(); postCmdLingua(); }
void Form1::Spagnolo_Click() { spagnoloSi(); postCmdLingua(); }
void Form1::portoghese_Click() { portogheSi(); postCmdLingua(); }

void Form1::italianoSi() { loadLanguage(QLocale::Italian); }
void Form1::franceseSi() { loadLanguage(QLocale::French); }
void Form1::ingleseSI() { loadLanguage(QLocale::English); }
void Form1::spagnoloSi() { loadLanguage(QLocale::Spanish); }
void Form1::portogheSi() { loadLanguage(QLocale::Portuguese); }
// clang-format on

// Replaces the texts and writes the date label, the time label (or leaves it
// to the next clock tick, at most a second away), then the captions.
void Form1::loadLanguage(QLocale::Language language)
{
    const LanguageChoice& choice = languages[*lang::placeOf(language)];
    texts = lang::textsFor(*choice.texts, lang::todayText());
    describeControlsIn(language);
    window_.setPupilsLanguage(language);
    giorno.setCaption(texts.dateText);  // the date label's only writer
    if (choice.timeLabel == TimeLabel::AtOnce)
        showTimeOfDay();
    assegnaInizio();
}

// The panel button and the menu item of each language say its name where the
// pupil rests on them, from the first listener on.
void Form1::onRestingOnLanguage(said::RestListener listener)
{
    static const auto names = [] {
        std::array<said::LanguageName, lang::languages.size()> each;
        std::transform(lang::languages.begin(), lang::languages.end(), each.begin(),
                       [](const lang::Language& language) {
                           return said::LanguageName{language.code, language.name};
                       });
        return each;
    }();
    window_.onRestingOnLanguage(names, std::move(listener));
}

void Form1::assegnaInizio()
{
    for (const LanguageCaption& caption : languageCaptions)
        window_.captioned(caption.control).setCaption(texts.*caption.text);
    pulisci.setEnabled(false);
    risultato.setVisible(false);
}

void Form1::postCmdLingua()
{
    azzeratempo();
    pulisco();
    noframe1();
    noframe2();
    boxVuoti();  // runs the boxes' change handlers, in the mode left by the exercise
    Frame2.setVisible(true);
    messaggio.setVisible(false);
    risultato.setVisible(false);
    errori.setVisible(false);
    domande.setVisible(false);
    messGiusto.setVisible(false);
}

}  // namespace addizione
