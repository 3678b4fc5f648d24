// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "exercise/number_text.h"

namespace addizione {

void Form1::computer_Click()
{
    textvuoti();  // the change handlers still see the previous mode
    pulisco();
    pupilChooses = false;
    textInabili();
    risultato.setVisible(false);
    primoaddendo.setCaption({});
    secondoaddendo.setCaption({});
    showRangePanel(true);
    pulisci.setEnabled(true);
    messGiusto.setVisible(false);
}

void Form1::Option1_Click() { drawProblem({.upper = 10, .redrawBelow = 0}); }
void Form1::Option2_Click() { drawProblem({.upper = 20, .redrawBelow = 0}); }
void Form1::Option3_Click() { drawProblem({.upper = 100, .redrawBelow = 10}); }
void Form1::Option4_Click() { drawProblem({.upper = 1000, .redrawBelow = 100}); }

void Form1::drawProblem(Range range)
{
    messGiusto.setCaption({});
    drawAddendInto(Text1, range);
    drawAddendInto(Text2, range);
    Text3.setText({});
    Text3.setEnabled(true);
    scrivirisultato();
    secondoaddendo.setCaption({});
    Text3.setFocus();
}

// Every draw, rejected or not, goes into the box before the next is taken.
void Form1::drawAddendInto(ui::TextBox& box, Range range)
{
    do {
        box.setText(exercise::plainText(exercise::drawAddend(range.upper, randomSource.next())));
    } while (exercise::numberValue(box.text()) < range.redrawBelow);
}

}  // namespace addizione
