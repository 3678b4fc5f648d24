// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "exercise/key_codes.h"
#include "exercise/number_text.h"
#include "exercise/two_full_stops.h"

namespace addizione {

namespace {
constexpr qsizetype longestOpenAddend = 4;  // the addend box locks as the fifth character arrives
}  // namespace

void Form1::sceltamia_Click()
{
    pulisco();
    textvuoti();  // the change handlers still see the previous mode
    textInabili();
    Text1.setEnabled(true);
    scrivi1addendo();
    pupilChooses = true;
    noframe1();
    risultato.setCaption({});
    Text1.setVisible(true);
    Picture1[0].setVisible(true);
    Text1.setFocus();
    pulisci.setEnabled(true);
}

void Form1::Text1_KeyPress(ui::KeyCode& KeyAscii)
{
    separatorsAsBackspace(KeyAscii);
    lastKey = KeyAscii;
}

void Form1::Text2_KeyPress(ui::KeyCode& KeyAscii)
{
    separatorsAsBackspace(KeyAscii);
    lastKey = KeyAscii;
}

void Form1::Text1_Change()
{
    if (!pupilChooses)
        return;
    if (!Text1.text().isEmpty())
        messGiusto.setCaption({});
    if (!exercise::isDigitKey(lastKey)) {
        Text1.setText({});
        secondoaddendo.setCaption({});
        scrivi1addendo();
        return;
    }
    if (Text1.text().size() > longestOpenAddend)
        Text1.setEnabled(false);
    scrivi2addendo();
    primoaddendo.setCaption({});
    Text2.setEnabled(true);
    Picture1[1].setVisible(true);
    savedFirst = Text1.text();
    messGiusto.setVisible(false);
}

void Form1::Text2_Change()
{
    if (!pupilChooses)
        return;
    Text1.setEnabled(false);
    if (Text2.text().size() > longestOpenAddend)
        Text2.setEnabled(false);
    if (!exercise::isDigitKey(lastKey)) {
        Text2.setText({});
        scrivi2addendo();
        risultato.setCaption({});
        return;
    }
    Picture1[2].setVisible(true);
    scrivirisultato();
    secondoaddendo.setCaption({});
    Text3.setEnabled(true);
    savedSecond = Text2.text();
}

void Form1::Text2_Click()
{
    Text1.setEnabled(false);
    Text2.setFocus();
    if (exercise::numberValue(savedFirst) == 0) {
        Text1.setText({});
        Text1.setEnabled(true);
        Text2.setEnabled(false);
        Text1.setFocus();
    }
    exercise::sendBackFromTheSecondFullStop(savedFirst, [this] { sendBackTo(Text1, Text2, &Form1::scrivi1addendo); });
}

// Sends the pupil back to an addend box whose saved number cannot be used,
// emptying it and the box after it. The way back from the result box takes one
// step more than the way back from the second box: it also closes Check, which
// belongs to the result box (a digit typed there opens it); the way back from
// the second box leaves Check as it stands.
void Form1::sendBackTo(ui::TextBox& addend, ui::TextBox& next, void (Form1::*prompt)())
{
    addend.setText({});
    next.setText({});
    addend.setEnabled(true);
    next.setEnabled(false);
    addend.setFocus();
    if (&next == &Text3)
        controlla.setEnabled(false);
    risultato.setCaption({});
    (this->*prompt)();
}

}  // namespace addizione
