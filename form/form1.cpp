#include "form/form1.h"

#include "exercise/key_codes.h"

namespace addizione {

Form1::Form1()
    : Frame3(window.frame("Frame3")),
      cmdPortuguese(window.commandButton("cmdPortuguese")),
      CmdEspañol(window.commandButton("CmdEspañol")),
      CmdEnglish(window.commandButton("CmdEnglish")),
      CmdFrançais(window.commandButton("CmdFrançais")),
      cmdItaliano(window.commandButton("cmdItaliano")),
      esci(window.commandButton("esci")),
      Frame2(window.frame("Frame2")),
      Azzera(window.commandButton("Azzera")),
      Picture1{window.pictureBox("Picture1(0)"), window.pictureBox("Picture1(1)"), window.pictureBox("Picture1(2)")},
      esegui(window.commandButton("esegui")),
      controlla(window.commandButton("controlla")),
      pulisci(window.commandButton("pulisci")),
      Text3(window.textBox("Text3")),
      Text2(window.textBox("Text2")),
      Text1(window.textBox("Text1")),
      Frame1(window.frame("Frame1")),
      Timer1(window.timer("Timer1")),
      computer(window.optionButton("computer")),
      sceltamia(window.optionButton("sceltamia")),
      Option4(window.optionButton("Option4")),
      Option3(window.optionButton("Option3")),
      Option2(window.optionButton("Option2")),
      Option1(window.optionButton("Option1")),
      ora(window.label("ora")),
      giorno(window.label("giorno")),
      Label5(window.label("Label5")),
      messGiusto(window.label("messGiusto")),
      domande(window.label("domande")),
      errori(window.label("errori")),
      messaggio(window.label("messaggio")),
      Label4(window.label("Label4")),
      risultato(window.label("risultato")),
      secondoaddendo(window.label("secondoaddendo")),
      primoaddendo(window.label("primoaddendo")),
      italiano(window.menuItem("italiano")),
      francais(window.menuItem("francais")),
      English(window.menuItem("English")),
      Spagnolo(window.menuItem("Spagnolo")),
      portoghese(window.menuItem("portoghese"))
{
    connectEvents();
}

void Form1::start()
{
    Form_Load();
    window.show();
}

void Form1::connectEvents()
{
    cmdItaliano.onClick([this] { cmdItaliano_Click(); });
    CmdFrançais.onClick([this] { CmdFrançais_Click(); });
    CmdEnglish.onClick([this] { CmdEnglish_Click(); });
    CmdEspañol.onClick([this] { CmdEspañol_Click(); });
    cmdPortuguese.onClick([this] { cmdPortuguese_Click(); });
    italiano.onClick([this] { italiano_Click(); });
    francais.onClick([this] { francais_Click(); });
    English.onClick([this] { English_Click(); });
    Spagnolo.onClick([this] { Spagnolo_Click(); });
    portoghese.onClick([this] { portoghese_Click(); });

    computer.onClick([this] { computer_Click(); });
    sceltamia.onClick([this] { sceltamia_Click(); });
    Option1.onClick([this] { Option1_Click(); });
    Option2.onClick([this] { Option2_Click(); });
    Option3.onClick([this] { Option3_Click(); });
    Option4.onClick([this] { Option4_Click(); });

    Text1.onKeyPress([this](ui::KeyCode& key) { Text1_KeyPress(key); });
    Text1.onChange([this] { Text1_Change(); });
    Text2.onKeyPress([this](ui::KeyCode& key) { Text2_KeyPress(key); });
    Text2.onChange([this] { Text2_Change(); });
    Text2.onClick([this] { Text2_Click(); });
    Text3.onKeyPress([this](ui::KeyCode& key) { Text3_KeyPress(key); });
    Text3.onChange([this] { Text3_Change(); });
    Text3.onClick([this] { Text3_Click(); });

    controlla.onClick([this] { controlla_Click(); });
    esegui.onClick([this] { esegui_Click(); });
    pulisci.onClick([this] { pulisci_Click(); });
    Azzera.onClick([this] { Azzera_Click(); });
    esci.onClick([this] { esci_Click(); });

    Timer1.onTick([this] { Timer1_Timer(); });
}

void Form1::separatorsAsBackspace(ui::KeyCode& key)
{
    if (exercise::isSeparatorKey(key))
        key = ui::backspaceCode;
}

}  // namespace addizione
