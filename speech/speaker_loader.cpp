// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speaker_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace addizione::speech {

std::unique_ptr<Speaker> loadSpeaker()
{
#ifndef ADDIZIONE_SPEECH_PLUGIN
    qWarning("%s: cannot read aloud: this build has no speech plugin", qPrintable(QCoreApplication::applicationName()));
    return nullptr;
#else
    // The plugin's path from the program's folder, as installed.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ADDIZIONE_SPEECH_PLUGIN));
    QPluginLoader loader(path);
    // The plugin stays loaded to the end of the program, and after: its
    // speech thread may still wait on a frozen service as the program ends.
    // Its root object is the loader's to keep.
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    if (auto* plugin = qobject_cast<SpeakerPlugin*>(loader.instance()))
        return plugin->createSpeaker();
    qWarning("%s: cannot read aloud: the speech plugin did not load: %s",
             qPrintable(QCoreApplication::applicationName()), qPrintable(loader.errorString()));
    return nullptr;
#endif
}

}  // namespace addizione::speech
