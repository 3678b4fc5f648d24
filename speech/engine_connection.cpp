// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/engine_connection_p.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLibraryInfo>

namespace addizione::speech {

namespace {
// A service that goes away is looked for again at most this often, and only
// when there is something to say.
constexpr int retryMs = 3000;
}  // namespace

void sayWhySilent(const QString& why)
{
    qWarning("%s: cannot read aloud: %s", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
}

EngineConnection::EngineConnection(QObject* parent, std::function<void(QTextToSpeech::State)> stateChanged,
                                   std::function<void()> retry)
    : QObject(parent), stateChanged_(std::move(stateChanged))
{
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, this, std::move(retry));
}

void EngineConnection::start()
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
        sayWhySilent(QStringLiteral("Qt has no speech-dispatcher engine (install qt6-speech-speechd-plugin)"));
        noEngine_ = true;
        return;
    }
    // Qt's engine plugin stays in memory to the end of the program: a
    // thread left waiting on a frozen service is still inside it then.
    QLibrary engine(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                    QStringLiteral("/texttospeech/libqtexttospeech_speechd"));
    engine.setLoadHints(QLibrary::PreventUnloadHint);
    engine.load();
    tryToConnect();
}

bool EngineConnection::tryToConnect()
{
    if (engine_)
        return true;
    if (noEngine_ || retry_.isActive())
        return false;
    engine_ = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
    // The engine also reports an error when the system's language has no
    // voice; only a failed connection leaves it without a service.
    if (engine_->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
        lose(QStringLiteral("the speech service is not reachable (%1); trying again while there is "
                            "something to say")
                 .arg(engine_->errorString()));
        return false;
    }
    if (engine_->availableLocales().isEmpty()) {
        lose(QStringLiteral("the speech service has no voices (install speech-dispatcher-espeak-ng)"));
        return false;
    }
    // What an engine given up reports late is not heard.
    QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, this,
                     [this, engine = engine_.get()](QTextToSpeech::State state) {
                         if (engine == engine_.get())
                             stateChanged_(state);
                     });
    silent_ = false;
    return true;
}

void EngineConnection::lose(const QString& why)
{
    if (!silent_)
        sayWhySilent(why);
    silent_ = true;
    // Deleted later: the engine may be the one reporting.
    engine_.release()->deleteLater();
    retry_.start(retryMs);
}

void EngineConnection::end(bool saying)
{
    retry_.stop();
    if (engine_ && saying)
        engine_->stop();
    engine_.reset();
}

}  // namespace addizione::speech
