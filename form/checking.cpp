// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "exercise/count.h"
#include "exercise/number_text.h"

namespace addizione {

void Form1::controlla_Click()
{
    errori.setVisible(true);
    domande.setVisible(true);
    questionCount = exercise::countOneMore(questionCount);
    domande.setCaption(texts.questionsWord + exercise::signedText(questionCount));
    readAddends();
    answer = exercise::numberValue(Text3.text());
    esegui.setEnabled(true);
    if (answer == sum) {
        giusto();
    } else {
        errato();
        Text3.setEnabled(true);
        controlla.setEnabled(false);
    }
    pulisci.setEnabled(true);
}

// The praise repeats the three boxes as they stand.
void Form1::giusto()
{
    messGiusto.setVisible(true);
    messGiusto.setCaption(texts.rightText + Text1.text() + QStringLiteral(" + ") + Text2.text() +
                          QStringLiteral(" = ") + Text3.text());
    pulisco();
}

void Form1::errato()
{
    messaggio.setVisible(true);
    messaggio.setCaption(texts.wrongText);
    errorCount = exercise::countOneMore(errorCount);
    errori.setCaption(texts.errorsWord + QStringLiteral("  ") + exercise::signedText(errorCount));
}

void Form1::esegui_Click()
{
    readAddends();
    sumText = exercise::signedText(sum);
    messaggio.setCaption(texts.sumIsText + sumText);
    Text3.setEnabled(false);
    controlla.setEnabled(false);
    esegui.setEnabled(false);
}

void Form1::readAddends()
{
    firstAddend = exercise::numberValue(Text1.text());
    secondAddend = exercise::numberValue(Text2.text());
    sum = firstAddend + secondAddend;
}

}  // namespace addizione
