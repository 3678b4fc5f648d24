// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own texts in the window (a number box's menu: Undo, Copy, Paste...) in
// the pupil's language, from Qt's translation of its base module, read from
// the folder "translations" beside the program or else from Qt's own. Where
// there is none for the language, Qt's texts stay in English.

#include <QLocale>
#include <QTranslator>

namespace addizione::ui::detail {

class ToolkitTranslation {
public:
    explicit ToolkitTranslation(QLocale::Language language);
    ~ToolkitTranslation();
    ToolkitTranslation(const ToolkitTranslation&) = delete;
    ToolkitTranslation& operator=(const ToolkitTranslation&) = delete;

    void setLanguage(QLocale::Language language);

private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace addizione::ui::detail
