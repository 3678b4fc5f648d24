// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "lang/language_tables.h"
#include "lang/locale_texts.h"
#include "lang/texts.h"

namespace addizione {

// A panel button and the menu item of the same language do the same.
// clang-format off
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
// clang-format on

// Each load replaces the texts and writes the date label, the time label (Spanish
// leaves it to the next clock tick, at most a second away), then the captions.
void Form1::italianoSi()
{
    loadLanguage(lang::italian);
    showTimeOfDay();
    assegnaInizio();
}

void Form1::franceseSi()
{
    loadLanguage(lang::french);
    showTimeOfDay();
    assegnaInizio();
}

void Form1::ingleseSI()
{
    loadLanguage(lang::english);
    showTimeOfDay();
    assegnaInizio();
}

void Form1::spagnoloSi()
{
    loadLanguage(lang::spanish);
    assegnaInizio();
}

void Form1::portogheSi()
{
    loadLanguage(lang::portuguese);
    showTimeOfDay();
    assegnaInizio();
}

void Form1::loadLanguage(const lang::LanguageTable& table)
{
    texts = lang::textsFor(table, lang::todayText());
    describeControlsIn(table);
    readAloudIn(table);
    giorno.setCaption(texts.dateText);  // the date label's only writer
}

void Form1::assegnaInizio()
{
    controlla.setCaption(texts.checkText);
    esegui.setCaption(texts.executeText);
    Label5.setCaption(texts.chooseHintText);
    Label4.setCaption(texts.titleText);
    errori.setCaption(texts.errorsZeroText);
    domande.setCaption(texts.questionsZeroText);
    Azzera.setCaption(texts.resetText);
    pulisci.setCaption(texts.cleanText);
    Frame2.setCaption(texts.choiceText);
    Frame1.setCaption(texts.pcChoosesText);
    sceltamia.setCaption(texts.iChooseText);
    computer.setCaption(texts.pcChoosesText);
    Option1.setCaption(texts.within10Text);
    Option2.setCaption(texts.within20Text);
    Option3.setCaption(texts.within100Text);
    Option4.setCaption(texts.within1000Text);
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
