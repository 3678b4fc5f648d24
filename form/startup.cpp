// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "form/language_captions.h"

namespace addizione {

void Form1::Form_Load()
{
    window_.setWidth(window_.screenWidth());
    window_.setHeight(window_.screenHeight());
    window_.setLeft(0);
    window_.setTop(0);

    unselectRanges();

    Timer1.setInterval(1000);

    frame1falso();

    controlla.setEnabled(false);
    esegui.setEnabled(false);

    Frame2.setVisible(false);

    // The captions a language choice fills; every catalogue text is empty now.
    for (const LanguageCaption& caption : languageCaptions) {
        if (caption.emptiedAtLoad)
            window_.captioned(caption.control).setCaption({});
    }

    risultato.setVisible(false);
}

void Form1::frame1falso() { showRangePanel(false); }

void Form1::esci_Click() { window_.unload(); }

}  // namespace addizione
