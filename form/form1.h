// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form1: the practice window for written (column) addition.
//
// One object owns everything: the controls (adapters over the widgets that
// ui::Window builds from the control table), the current language's texts, the
// exercise's fields and the random source. Every handler and helper is one of
// its parameterless procedures, one file per group in form/:
//
//   form1.cpp               construction, event wiring
//   startup.cpp             Form_Load, frame1falso, esci_Click
//   clock.cpp               Timer1_Timer
//   language_selection.cpp  the table of the five languages, the ten language
//                           handlers, the five loads, assegnaInizio,
//                           postCmdLingua (the captions they write:
//                           language_captions.h)
//   screen_helpers.cpp      the eleven screen helpers (pulisco ...)
//   computer_problems.cpp   computer_Click, Option1_Click .. Option4_Click
//   pupil_addends.cpp       sceltamia_Click and the handlers of Text1, Text2
//   answer_entry.cpp        Text3_KeyPress, piudinove, Text3_Change, Text3_Click
//   checking.cpp            controlla_Click, giusto, errato, esegui_Click
//   clean_reset.cpp         pulisci_Click, Azzera_Click
//
// The window-free pieces it uses live below it: lang/ (the language tables,
// the date and time texts) and exercise/ (number texts, the random source,
// counts, key codes); the controls come from the adapter in ui/.
//
// Handlers run one at a time on the GUI thread. Writing a box's text runs its
// change handler at once, nested, when the text really changes: the order of
// the steps inside each procedure is part of the behaviour.
//
// Glossary of the Italian names:
//   addendo addend; primo/secondo first/second; risultato result; somma sum
//   controlla check; esegui execute; pulisci/pulisco clean/I clean;
//   azzera reset (set to zero); esci exit; ora time of day; giorno day;
//   domande questions; errori mistakes; messaggio message; messGiusto praise
//   ("right" message); sceltamia my choice (the pupil's problems);
//   scrivi write; vuoti empty; inabili disabled; falsi blank; tempo time;
//   piudinove "more than nine": measures the addends before a key in the
//   result box; giusto right; errato wrong; lingua language; inizio start;
//   italianoSi, franceseSi ... "Italian, yes": load that language.

#include "exercise/random_source.h"
#include "form/digit_pad_choice.h"
#include "lang/languages.h"
#include "lang/texts.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

namespace addizione {

class Form1 {
public:
    Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Runs Form_Load, then shows the window, with the pad of digit keys when
    // asked for, or by itself where Qt reports a touch screen.
    void start(DigitPad digitPad = DigitPad::IfTouchScreen);

    // What the window says to the pupil beyond what it shows, and where the
    // pupil rests on a language before choosing one, for those who pass it
    // on: a screen reader, the voice that reads aloud. Connected before start().
    void onSaidToThePupil(said::SaidListener listener) { window_.onSaidToThePupil(std::move(listener)); }
    void onRestingOnLanguage(said::RestListener listener);

    // The window as the pupil, assistive technology and the tests find it:
    // every control by its name in the control table.
    const ui::Window& window() const { return window_; }

    // Test seams, for states the tests cannot reach by keys and clicks in
    // reasonable time: counts one short of their limit, and a second addend
    // saved as a paste would leave it.
    void setCountsForTest(std::int16_t questions, std::int16_t errors);
    void setSavedSecondForTest(const QString& saved);

private:
    // Start-up, exit and the clock.
    void Form_Load();
    void frame1falso();
    void esci_Click();
    void Timer1_Timer();

    // Language selection.
    void cmdItaliano_Click();
    void CmdFrançais_Click();
    void CmdEnglish_Click();
    void CmdEspañol_Click();
    void cmdPortuguese_Click();
    void italiano_Click();
    void francais_Click();
    void English_Click();
    void Spagnolo_Click();
    void portoghese_Click();
    void italianoSi();
    void franceseSi();
    void ingleseSI();
    void spagnoloSi();
    void portogheSi();
    void assegnaInizio();
    void postCmdLingua();

    // Screen helpers.
    void scrivi1addendo();
    void scrivi2addendo();
    void scrivirisultato();
    void addendifalsi();
    void boxVuoti();
    void textvuoti();
    void textInabili();
    void noframe1();
    void noframe2();
    void azzeratempo();
    void pulisco();

    // The computer's problems.
    void computer_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();

    // The pupil's addends.
    void sceltamia_Click();
    void Text1_KeyPress(ui::KeyCode& KeyAscii);
    void Text2_KeyPress(ui::KeyCode& KeyAscii);
    void Text1_Change();
    void Text2_Change();
    void Text2_Click();

    // The sum.
    void Text3_KeyPress(ui::KeyCode& KeyAscii);
    void piudinove();
    void Text3_Change();
    void Text3_Click();

    // Check and Execute.
    void controlla_Click();
    void giusto();
    void errato();
    void esegui_Click();

    // Clean and Reset.
    void pulisci_Click();
    void Azzera_Click();

    // The five languages, one row each, in their order (lang/languages.h):
    // what chooses it and what it loads.
    enum class TimeLabel {
        AtOnce,     // the load writes the time label with the new prefix
        AtNextTick  // the label keeps its text until the clock's next tick
    };
    struct LanguageChoice {
        ui::CommandButton Form1::*panelButton;
        void (Form1::*panelClick)();
        ui::MenuItem Form1::*menuItem;
        void (Form1::*menuClick)();
        const lang::LanguageTable* texts;
        TimeLabel timeLabel;
    };
    static const std::array<LanguageChoice, lang::languages.size()> languages;

    // Steps that several procedures take alike.
    struct Range {
        int upper;
        int redrawBelow;  // 0: no redraw
    };
    void connectEvents();
    // A comma or a full stop in a number box acts as Backspace.
    static void separatorsAsBackspace(ui::KeyCode& key);
    void unselectRanges();
    void showRangePanel(bool visible);  // Frame1 and its four options
    void readAddends();                 // firstAddend, secondAddend and sum from the boxes
    void sendBackTo(ui::TextBox& addend, ui::TextBox& next, void (Form1::*prompt)());
    // The steps of italianoSi ... portogheSi, for the language of that row of
    // the languages table.
    void loadLanguage(QLocale::Language language);
    // What a screen reader calls the controls without a caption, in that language.
    void describeControlsIn(QLocale::Language language);
    void showTimeOfDay();
    void drawProblem(Range range);
    void drawAddendInto(ui::TextBox& box, Range range);

    // The window, and every control of its control table, bound by name.
    ui::Window window_;

    ui::Frame Frame3 = window_.frame("Frame3");
    ui::CommandButton cmdPortuguese = window_.commandButton("cmdPortuguese");
    ui::CommandButton CmdEspañol = window_.commandButton("CmdEspañol");
    ui::CommandButton CmdEnglish = window_.commandButton("CmdEnglish");
    ui::CommandButton CmdFrançais = window_.commandButton("CmdFrançais");
    ui::CommandButton cmdItaliano = window_.commandButton("cmdItaliano");
    ui::Label Label7 = window_.label("Label7");
    ui::Label Label6 = window_.label("Label6");
    ui::Label Label3 = window_.label("Label3");
    ui::Label Label2 = window_.label("Label2");
    ui::Label Label1 = window_.label("Label1");
    ui::CommandButton esci = window_.commandButton("esci");
    ui::Frame Frame2 = window_.frame("Frame2");
    ui::CommandButton Azzera = window_.commandButton("Azzera");
    std::array<ui::PictureBox, 3> Picture1{window_.pictureBox("Picture1(0)"), window_.pictureBox("Picture1(1)"),
                                           window_.pictureBox("Picture1(2)")};
    ui::CommandButton esegui = window_.commandButton("esegui");
    ui::CommandButton controlla = window_.commandButton("controlla");
    ui::CommandButton pulisci = window_.commandButton("pulisci");
    ui::TextBox Text3 = window_.textBox("Text3");
    ui::TextBox Text2 = window_.textBox("Text2");
    ui::TextBox Text1 = window_.textBox("Text1");
    ui::Frame Frame1 = window_.frame("Frame1");
    ui::Timer Timer1 = window_.timer("Timer1");
    ui::OptionButton computer = window_.optionButton("computer");
    ui::OptionButton sceltamia = window_.optionButton("sceltamia");
    ui::OptionButton Option4 = window_.optionButton("Option4");
    ui::OptionButton Option3 = window_.optionButton("Option3");
    ui::OptionButton Option2 = window_.optionButton("Option2");
    ui::OptionButton Option1 = window_.optionButton("Option1");
    ui::Label ora = window_.label("ora");
    ui::Label giorno = window_.label("giorno");
    ui::Label Label5 = window_.label("Label5");
    ui::Label messGiusto = window_.label("messGiusto");
    ui::Label domande = window_.label("domande");
    ui::Label errori = window_.label("errori");
    ui::Label messaggio = window_.label("messaggio");
    ui::Label Label4 = window_.label("Label4");
    ui::Label risultato = window_.label("risultato");
    ui::Label secondoaddendo = window_.label("secondoaddendo");
    ui::Label primoaddendo = window_.label("primoaddendo");
    ui::MenuItem italiano = window_.menuItem("italiano");
    ui::MenuItem francais = window_.menuItem("francais");
    ui::MenuItem English = window_.menuItem("English");
    ui::MenuItem Spagnolo = window_.menuItem("Spagnolo");
    ui::MenuItem portoghese = window_.menuItem("portoghese");

    // The current language's 27 texts, all empty until a language is chosen.
    lang::Texts texts;

    // The exercise. Carried from one handler to the next: the two counts, the
    // mode (pupilChooses), the last key (judged by the change handlers that
    // run after it, nested or not), maxLen and extraDigit (measured at a key
    // in the result box, used by every later change of that box) and the two
    // saved addends. The others are written and read within one handler, and
    // stay fields where the steps read better so.
    std::int16_t firstLen = 0;       // characters in Text1 at the last key in Text3
    std::int16_t secondLen = 0;      // characters in Text2 at the last key in Text3
    std::int16_t maxLen = 0;         // the larger of the two
    bool extraDigit = false;         // the sum less one is longer than maxLen
    std::int16_t questionCount = 0;  // presses of Check; stays at 32767 once there
    double firstAddend = 0;
    double secondAddend = 0;
    double answer = 0;            // the pupil's sum
    std::int16_t errorCount = 0;  // wrong answers; stays at 32767 once there
    bool pupilChooses = false;    // the pupil types the addends; else the computer draws them
    double sum = 0;
    ui::KeyCode lastKey = 0;  // code of the last key in a box, after replacement
    QString savedFirst;       // Text1 as last accepted
    QString savedSecond;      // Text2 as last accepted
    QString sumText;          // the sum as Execute shows it

    exercise::RandomSource randomSource;
};

}  // namespace addizione
