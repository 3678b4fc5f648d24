// SPDX-License-Identifier: GPL-3.0-or-later

// The speech plugin: a speaker over Qt's speech module, which talks to
// speech-dispatcher, the system's speech service. Everything that may take
// time (connecting to the service, which can start it and list its voices
// for seconds; every request, a round trip to it) runs on a thread of its own,
// so that the window never waits for speech.

#include "speech/speaker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace addizione::speech {

namespace {

struct Utterance {
    QString text;
    QString language;
    bool name = false;
};

// Qt's speech-dispatcher engine, and speech-dispatcher's client library under
// it, leave some of what they allocate while they connect unfreed (the list of
// the service's output modules; the text of a failed connection's error),
// which a leak checker would lay at this program's door.
class ForeignAllocations {
public:
    ForeignAllocations()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~ForeignAllocations()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

void sayWhySilent(const QString& why)
{
    qWarning("%s: cannot read aloud: %s", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
}

// Lives on the speech thread: owns the engine and hands it one utterance at a
// time. Qt's speech-dispatcher engine cancels whatever it is saying when asked
// to say something new, so the next waits until the last has ended.
class EngineQueue final : public QObject {
public:
    EngineQueue()
    {
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, &EngineQueue::ended);
    }

    void start()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
            silence(QStringLiteral("Qt has no speech-dispatcher engine (install qt6-speech-speechd-plugin)"));
            return;
        }
        {
            const ForeignAllocations connecting;
            engine_ = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        }
        // The engine also reports an error when the system's language has no
        // voice; only a failed connection leaves it without a service.
        if (engine_->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
            silence(QStringLiteral("no speech service: %1 (install speech-dispatcher)").arg(engine_->errorString()));
            dropEngine();
            return;
        }
        if (engine_->availableLocales().isEmpty()) {
            silence(QStringLiteral("the speech service has no voices (install speech-dispatcher-espeak-ng)"));
            dropEngine();
            return;
        }
        connect(engine_.get(), &QTextToSpeech::stateChanged, this, &EngineQueue::stateChanged);
        next();
    }

    void add(Utterance utterance)
    {
        if (silent_)
            return;
        if (utterance.name)
            std::erase_if(waiting_, [](const Utterance& waiting) { return waiting.name; });
        waiting_.push_back(std::move(utterance));
        if (engine_ && !current_)
            next();
    }

    void stop()
    {
        watchdog_.stop();
        waiting_.clear();
        if (engine_ && current_)
            engine_->stop();
        dropEngine();
        QThread::currentThread()->quit();
    }

private:
    // An engine without a connection tries once more to connect as it goes.
    void dropEngine()
    {
        const ForeignAllocations disconnecting;
        engine_.reset();
    }

    void next()
    {
        while (!current_ && !waiting_.empty()) {
            Utterance utterance = std::move(waiting_.front());
            waiting_.pop_front();
            if (!useVoiceOf(utterance.language))
                continue;
            current_ = std::move(utterance);
            engine_->say(current_->text);
            // Should the service never say it has ended, the next one goes
            // anyway, once this one has had time enough to be said slowly.
            watchdog_.start(5000 + 200 * int(current_->text.size()));
        }
    }

    void stateChanged(QTextToSpeech::State state)
    {
        if (current_ && (state == QTextToSpeech::Ready || state == QTextToSpeech::Error))
            ended();
    }

    void ended()
    {
        watchdog_.stop();
        current_.reset();
        next();
    }

    bool useVoiceOf(const QString& language)
    {
        if (language == voiceLanguage_)
            return true;
        if (voiceless_.contains(language))
            return false;
        const QLocale wanted(language);
        engine_->setLocale(wanted);
        if (engine_->locale().language() != wanted.language()) {
            voiceless_.insert(language);
            sayWhySilent(QStringLiteral("the speech service has no voice for %1 (\"%2\"), which is not read aloud "
                                        "(install speech-dispatcher-espeak-ng)")
                             .arg(QLocale::languageToString(wanted.language()), language));
            return false;
        }
        voiceLanguage_ = language;
        return true;
    }

    // Says once why nothing will be said, and from then on says nothing.
    void silence(const QString& why)
    {
        sayWhySilent(why);
        silent_ = true;
        waiting_.clear();
    }

    std::unique_ptr<QTextToSpeech> engine_;
    std::deque<Utterance> waiting_;
    std::optional<Utterance> current_;  // handed to the engine, not yet ended
    QString voiceLanguage_;             // the language of the engine's voice
    QSet<QString> voiceless_;           // languages the service has no voice for
    bool silent_ = false;
    QTimer watchdog_{this};  // a child, to move to the speech thread with its owner
};

class ThreadedSpeaker final : public Speaker {
public:
    ThreadedSpeaker() : thread_(std::make_unique<QThread>()), queue_(std::make_unique<EngineQueue>())
    {
        thread_->setObjectName(QStringLiteral("speech"));
        queue_->moveToThread(thread_.get());
        QObject::connect(thread_.get(), &QThread::started, queue_.get(), &EngineQueue::start);
        thread_->start();
    }

    ~ThreadedSpeaker() override
    {
        QMetaObject::invokeMethod(queue_.get(), &EngineQueue::stop, Qt::QueuedConnection);
        // The program is ending, its window already closed. A service that
        // hangs up a connection in the making keeps the thread a while: it is
        // then left to end with the program rather than make the pupil wait.
        if (!thread_->wait(QDeadlineTimer(5000))) {
            (void)queue_.release();
            (void)thread_.release();
        }
    }

    void say(const QString& text, const QString& language) override { post({text, language, false}); }
    void sayName(const QString& name, const QString& language) override { post({name, language, true}); }

private:
    void post(Utterance utterance)
    {
        QMetaObject::invokeMethod(
            queue_.get(), [queue = queue_.get(), utterance = std::move(utterance)] { queue->add(utterance); },
            Qt::QueuedConnection);
    }

    std::unique_ptr<QThread> thread_;
    std::unique_ptr<EngineQueue> queue_;  // lives on thread_
};

}  // namespace

class SpeechdSpeakerPlugin final : public QObject, public SpeakerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ADDIZIONE_SPEAKER_PLUGIN_IID)
    Q_INTERFACES(addizione::speech::SpeakerPlugin)

public:
    std::unique_ptr<Speaker> createSpeaker() override { return std::make_unique<ThreadedSpeaker>(); }
};

}  // namespace addizione::speech

#include "speechd_speaker.moc"
