// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "exercise/key_codes.h"
#include "exercise/number_text.h"
#include "exercise/two_full_stops.h"

#include <algorithm>
#include <limits>

namespace addizione {

namespace {
constexpr qsizetype longestOpenSum = 5;  // the result box locks as the sixth character arrives

std::int16_t length16(const QString& text)
{
    return std::int16_t(std::min<qsizetype>(text.size(), std::numeric_limits<std::int16_t>::max()));
}
}  // namespace

void Form1::Text3_KeyPress(ui::KeyCode& KeyAscii)
{
    separatorsAsBackspace(KeyAscii);
    piudinove();
    lastKey = KeyAscii;
}

// Measures the addends before a key acts in the result box: extraDigit is set when
// the sum less one is longer than the longer addend, and the leftmost column's
// two digits are then typed in their usual order.
void Form1::piudinove()
{
    readAddends();
    firstLen = length16(Text1.text());
    secondLen = length16(Text2.text());
    const auto sumLessOneLength = exercise::plainText(exercise::numberValue(exercise::signedText(sum)) - 1).size();
    maxLen = std::max(firstLen, secondLen);
    extraDigit = sumLessOneLength > maxLen;
}

// Each digit goes in front of those typed before, so the sum is written from the
// units leftwards.
void Form1::Text3_Change()
{
    if (Text3.text().isEmpty()) {
        scrivirisultato();
        esegui.setEnabled(false);
        controlla.setEnabled(false);
        messaggio.setCaption(texts.commentsText);
    }
    if (!exercise::isDigitKey(lastKey)) {
        Text3.setText({});
        scrivirisultato();
        return;
    }
    if (!Text3.text().isEmpty()) {
        risultato.setCaption(texts.nowCheckText);
        controlla.setEnabled(true);
        Text2.setEnabled(false);
        Text3.setSelStart(0);
    }
    if (Text3.text().size() == maxLen && extraDigit)
        Text3.setSelStart(1);
    if (!extraDigit)
        Text3.setSelStart(0);
    if (Text3.text().size() > longestOpenSum)
        Text3.setEnabled(false);
}

void Form1::Text3_Click()
{
    Text2.setEnabled(false);
    Text3.setText({});
    Text3.setFocus();
    if (!pupilChooses)
        return;
    if (exercise::numberValue(savedSecond) == 0) {
        Text2.setText({});
        Text2.setEnabled(true);
        Text3.setEnabled(false);
        Text2.setFocus();
        controlla.setEnabled(false);
        scrivi2addendo();
        risultato.setCaption({});
    }
    exercise::sendBackFromTheSecondFullStop(savedSecond, [this] { sendBackTo(Text2, Text3, &Form1::scrivi2addendo); });
}

}  // namespace addizione
