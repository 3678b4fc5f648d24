#include "form/form1.h"

#include "lang/language_tables.h"
#include "lang/locale_texts.h"

namespace addizione {

// A panel button and the menu item of the same language do the same.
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

// Each load writes every entry and the date label, the time label (Spanish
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
    const auto text = [](std::u16string_view s) { return QStringView(s).toString(); };
    chooseHintText = text(table.chooseHintText);
    checkText = text(table.checkText);
    executeText = text(table.executeText);
    commentsText = text(table.commentsText);
    writeResultText = text(table.writeResultText);
    writeFirstText = text(table.writeFirstText);
    writeSecondText = text(table.writeSecondText);
    rightText = text(table.rightText);
    wrongText = text(table.wrongText);
    errorsWord = text(table.errorsWord);
    sumIsText = text(table.sumIsText);
    dateText = text(table.datePrefix) + lang::todayText();
    questionsZeroText = text(table.questionsZeroText);
    errorsZeroText = text(table.errorsZeroText);
    questionsWord = text(table.questionsWord);
    timePrefix = text(table.timePrefix);
    nowCheckText = text(table.nowCheckText);
    within10Text = text(table.within10Text);
    within20Text = text(table.within20Text);
    within100Text = text(table.within100Text);
    within1000Text = text(table.within1000Text);
    iChooseText = text(table.iChooseText);
    titleText = text(table.titleText);
    resetText = text(table.resetText);
    cleanText = text(table.cleanText);
    choiceText = text(table.choiceText);
    pcChoosesText = text(table.pcChoosesText);
    giorno.setCaption(dateText);  // the date label's only writer
}

void Form1::assegnaInizio()
{
    controlla.setCaption(checkText);
    esegui.setCaption(executeText);
    Label5.setCaption(chooseHintText);
    Label4.setCaption(titleText);
    errori.setCaption(errorsZeroText);
    domande.setCaption(questionsZeroText);
    Azzera.setCaption(resetText);
    pulisci.setCaption(cleanText);
    Frame2.setCaption(choiceText);
    Frame1.setCaption(pcChoosesText);
    sceltamia.setCaption(iChooseText);
    computer.setCaption(pcChoosesText);
    Option1.setCaption(within10Text);
    Option2.setCaption(within20Text);
    Option3.setCaption(within100Text);
    Option4.setCaption(within1000Text);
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
