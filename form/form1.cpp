// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "exercise/key_codes.h"
#include "lang/descriptions.h"

#include <QLocale>

namespace addizione {

// The controls are bound where they are declared.
Form1::Form1()
{
    connectEvents();
    describeControlsIn(lang::languageOf(QLocale::system()));
}

void Form1::describeControlsIn(QLocale::Language language)
{
    window_.describe([language](const QString& description) { return lang::describedIn(language, description); });
}

void Form1::start(DigitPad digitPad)
{
    Form_Load();
    if (digitPad == DigitPad::Shown || (digitPad == DigitPad::IfTouchScreen && ui::touchScreenPresent()))
        window_.showDigitPad();
    window_.show();
}

void Form1::connectEvents()
{
    for (const LanguageChoice& choice : languages) {
        (this->*choice.panelButton).onClick([this, &choice] { (this->*choice.panelClick)(); });
        (this->*choice.menuItem).onClick([this, &choice] { (this->*choice.menuClick)(); });
    }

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

void Form1::setCountsForTest(std::int16_t questions, std::int16_t errors)
{
    questionCount = questions;
    errorCount = errors;
}

void Form1::setSavedSecondForTest(const QString& saved) { savedSecond = saved; }

void Form1::separatorsAsBackspace(ui::KeyCode& key)
{
    if (exercise::isSeparatorKey(key))
        key = ui::backspaceCode;
}

}  // namespace addizione
