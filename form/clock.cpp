// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "lang/locale_texts.h"

namespace addizione {

void Form1::Timer1_Timer() { showTimeOfDay(); }

void Form1::showTimeOfDay() { ora.setCaption(texts.timePrefix + lang::timeOfDayText()); }

}  // namespace addizione
