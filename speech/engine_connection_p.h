// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Inside the speech plugin: the connection to the speech service, Qt's
// speech-dispatcher engine. Where the service is not there, or goes away,
// standard error says why once, and it is looked for again at most every few
// seconds, when there is something to say.

#include <QObject>
#include <QString>
#include <QTextToSpeech>
#include <QTimer>

#include <functional>
#include <memory>

namespace addizione::speech {

// Says on standard error why the window is silent.
void sayWhySilent(const QString& why);

class EngineConnection final : public QObject {
public:
    // 'stateChanged' hears the state of the engine connected now, and of no
    // engine given up; 'retry' is called when the service may be looked for
    // again.
    EngineConnection(QObject* parent, std::function<void(QTextToSpeech::State)> stateChanged,
                     std::function<void()> retry);

    // Loads Qt's engine plugin for good and connects at once: where there is
    // no service, standard error says so as the window opens, not at the
    // first word.
    void start();

    // Whether an engine is connected to the service.
    bool connected() const { return engine_ != nullptr; }
    // Where none is, connects, unless Qt has no engine for the service or the
    // last try was a moment ago; whether one is connected then.
    bool tryToConnect();
    // The service is gone, or of no use: says why once, until it is back,
    // and gives the engine up.
    void lose(const QString& why);
    // Ends the connection, with what it is saying.
    void end(bool saying);

    QTextToSpeech& engine() { return *engine_; }

private:
    std::function<void(QTextToSpeech::State)> stateChanged_;
    std::unique_ptr<QTextToSpeech> engine_;
    bool noEngine_ = false;  // Qt has no engine for the service
    bool silent_ = false;    // why was said; not yet back
    QTimer retry_{this};     // until the service is looked for again
};

}  // namespace addizione::speech
