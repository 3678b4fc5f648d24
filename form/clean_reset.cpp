// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

namespace addizione {

void Form1::pulisci_Click()
{
    unselectRanges();
    Text1.setText({});  // each write runs that box's change handler when it held text
    Text2.setText({});
    Text3.setText({});
    textInabili();
    controlla.setCaption(texts.checkText);
    esegui.setCaption(texts.executeText);
    messaggio.setCaption(texts.commentsText);
    risultato.setCaption({});
    controlla.setEnabled(false);
    esegui.setEnabled(false);
    messGiusto.setCaption({});
    if (pupilChooses) {
        scrivi1addendo();
        secondoaddendo.setCaption({});
        Text1.setEnabled(true);
        Text1.setFocus();
    }
    Azzera.setEnabled(true);
    messGiusto.setVisible(false);
    messaggio.setVisible(false);
}

// Keeps the last problem on screen, in locked boxes, and asks for a mode anew.
void Form1::Azzera_Click()
{
    pulisco();
    textInabili();
    sceltamia.unselect();
    computer.unselect();
    domande.setCaption(texts.questionsZeroText);
    errori.setCaption(texts.errorsZeroText);
    errorCount = 0;
    questionCount = 0;
    noframe1();
    noframe2();
}

}  // namespace addizione
