// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

namespace addizione {

void Form1::scrivi1addendo() { primoaddendo.setCaption(texts.writeFirstText); }

void Form1::scrivi2addendo() { secondoaddendo.setCaption(texts.writeSecondText); }

void Form1::scrivirisultato()
{
    risultato.setVisible(true);
    risultato.setCaption(texts.writeResultText);
}

void Form1::addendifalsi()
{
    secondoaddendo.setCaption(QStringLiteral(" "));
    primoaddendo.setCaption(QStringLiteral(" "));
}

// Each write runs that box's change handler when the box held text.
void Form1::boxVuoti()
{
    Text1.setText({});
    Text2.setText({});
    Text3.setText({});
}

void Form1::textvuoti() { boxVuoti(); }

void Form1::textInabili()
{
    Text1.setVisible(true);
    Text2.setVisible(true);
    Text3.setVisible(true);
    Text1.setEnabled(false);
    Text2.setEnabled(false);
    Text3.setEnabled(false);
}

void Form1::noframe1()
{
    Frame3.setVisible(false);
    showRangePanel(false);
}

void Form1::noframe2()
{
    computer.unselect();
    sceltamia.unselect();
}

void Form1::azzeratempo()
{
    errorCount = 0;
    questionCount = 0;
}

// Clears the work area; the boxes keep their texts, so a judged problem stays.
void Form1::pulisco()
{
    Label4.setVisible(true);
    Label5.setVisible(true);
    messaggio.setVisible(false);
    unselectRanges();
    controlla.setCaption(texts.checkText);
    esegui.setCaption(texts.executeText);
    messaggio.setCaption(texts.commentsText);
    controlla.setEnabled(false);
    esegui.setEnabled(false);
    addendifalsi();
    risultato.setVisible(false);
}

void Form1::unselectRanges()
{
    Option1.unselect();
    Option2.unselect();
    Option3.unselect();
    Option4.unselect();
}

void Form1::showRangePanel(bool visible)
{
    Frame1.setVisible(visible);
    Option1.setVisible(visible);
    Option2.setVisible(visible);
    Option3.setVisible(visible);
    Option4.setVisible(visible);
}

}  // namespace addizione
