// SPDX-License-Identifier: GPL-3.0-or-later

// The speech plugin: a speaker over Qt's speech module, which talks to
// speech-dispatcher, the system's speech service. Everything that may take
// time (connecting to the service, which can start it and list its voices
// for seconds; every request, a round trip to it) runs on a thread of its own,
// so that the window never waits for speech. The queue of what is to be said
// lives here; the connection to the service in engine_connection_p.h, the voice
// of each language in chosen_voices_p.h.

#include "speech/chosen_voices_p.h"
#include "speech/engine_connection_p.h"
#include "speech/speaker.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>

namespace addizione::speech {

namespace {

// What may wait to be said: a turn's texts (a handful) and a name.
constexpr std::size_t mostWaiting = 16;
// How long a text cut short may take to end before the next starts anyway:
// the service says nothing of a text it cancels before it began.
constexpr int cutMs = 300;
// How long the window's end waits for the speech thread to end.
constexpr int endMs = 300;

// Lives on the speech thread: the queue of what is to be said, handed to the
// engine one text at a time. Qt's speech-dispatcher engine cancels whatever it
// is saying when asked to say something new, so the next waits until the last
// has ended, as the service says.
class EngineQueue final : public QObject {
public:
    EngineQueue()
    {
        cutting_.setSingleShot(true);
        connect(&cutting_, &QTimer::timeout, this, &EngineQueue::ended);
    }

    void start() { connection_.start(); }

    void say(const Turn& turn)
    {
        waiting_.assign(turn.texts.begin(), turn.texts.begin() + std::min(turn.texts.size(), mostWaiting));
        if (current_ && !cutting_.isActive() &&
            (turn.cutShort || std::find(turn.gone.begin(), turn.gone.end(), current_->shownBy) != turn.gone.end()))
            cutShort();
        next();
    }

    void sayName(Text name)
    {
        std::erase_if(waiting_, [](const Text& waiting) { return waiting.shownBy == nullptr; });
        if (waiting_.size() < mostWaiting)
            waiting_.push_back(std::move(name));
        next();
    }

    void stop()
    {
        cutting_.stop();
        waiting_.clear();
        connection_.end(current_.has_value());
        QThread::currentThread()->quit();
    }

private:
    void next()
    {
        if (current_ || waiting_.empty() || !reachService())
            return;
        while (!current_ && !waiting_.empty() && connection_.connected()) {
            Text text = std::move(waiting_.front());
            waiting_.pop_front();
            if (!voices_.use(connection_.engine(), text.language))
                continue;
            current_ = std::move(text);
            connection_.engine().say(current_->text);
        }
    }

    // Connects where no engine is; a new connection's service may offer
    // other voices.
    bool reachService()
    {
        if (connection_.connected())
            return true;
        if (!connection_.tryToConnect())
            return false;
        voices_.forget();
        return true;
    }

    void lost(const QString& why)
    {
        connection_.lose(why);
        current_.reset();
        cutting_.stop();
    }

    void cutShort()
    {
        connection_.engine().stop();
        cutting_.start(cutMs);
    }

    void stateChanged(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Error && connection_.engine().errorReason() == QTextToSpeech::ErrorReason::Input) {
            lost(QStringLiteral("the speech service is no longer reachable; trying again while there is "
                                "something to say"));
            return;
        }
        if (current_ && (state == QTextToSpeech::Ready || state == QTextToSpeech::Error))
            ended();
    }

    void ended()
    {
        cutting_.stop();
        current_.reset();
        next();
    }

    // Children, to move to the speech thread with their owner.
    EngineConnection connection_{this, [this](QTextToSpeech::State state) { stateChanged(state); }, [this] { next(); }};
    QTimer cutting_{this};  // until the text cut short is taken as ended
    ChosenVoices voices_;
    std::deque<Text> waiting_;
    std::optional<Text> current_;  // handed to the engine, not yet ended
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
        // has frozen keeps the thread waiting for an answer: it is then left
        // to end with the program rather than make the pupil wait. What it
        // runs stays loaded (the plugins are never unloaded).
        if (!thread_->wait(QDeadlineTimer(endMs))) {
            (void)queue_.release();
            (void)thread_.release();
        }
    }

    void say(Turn turn) override
    {
        QMetaObject::invokeMethod(
            queue_.get(), [queue = queue_.get(), turn = std::move(turn)] { queue->say(turn); }, Qt::QueuedConnection);
    }

    void sayName(const QString& name, const QString& language) override
    {
        QMetaObject::invokeMethod(
            queue_.get(), [queue = queue_.get(), text = Text{name, language}] { queue->sayName(text); },
            Qt::QueuedConnection);
    }

private:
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
