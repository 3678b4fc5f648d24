// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/toolkit_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace addizione::ui::detail {

ToolkitTranslation::ToolkitTranslation(QLocale::Language language) { setLanguage(language); }

ToolkitTranslation::~ToolkitTranslation()
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

void ToolkitTranslation::setLanguage(QLocale::Language language)
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
    const QLocale locale(language);
    // Beside the program (on Windows), in its resources (in the browser), or
    // Qt's own folder.
    for (const QString& folder :
         {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
          QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            installed_ = QCoreApplication::installTranslator(&translator_);
            return;
        }
    }
}

}  // namespace addizione::ui::detail
