// SPDX-License-Identifier: GPL-3.0-or-later

// The speech plugin: a speaker over Qt's speech module, which talks to
// speech-dispatcher, the system's speech service. Everything that may take
// time (connecting to the service, which can start it and list its voices
// for seconds; every request, a round trip to it) runs on a thread of its own,
// so that the window never waits for speech.

#include "speech/speaker.h"
#include "speech/voice_choice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace addizione::speech {

namespace {

// A service that goes away is looked for again at most this often, and only
// when there is something to say.
constexpr int retryMs = 3000;
// What may wait to be said: a turn's texts (a handful) and a name.
constexpr std::size_t mostWaiting = 16;
// How long a text cut short may take to end before the next starts anyway:
// the service says nothing of a text it cancels before it began.
constexpr int cutMs = 300;
// How long the window's end waits for the speech thread to end.
constexpr int endMs = 300;

void sayWhySilent(const QString& why)
{
    qWarning("%s: cannot read aloud: %s", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
}

// Lives on the speech thread: owns the engine and hands it one text at a
// time. Qt's speech-dispatcher engine cancels whatever it is saying when asked
// to say something new, so the next waits until the last has ended, as the
// service says.
class EngineQueue final : public QObject {
public:
    EngineQueue()
    {
        retry_.setSingleShot(true);
        connect(&retry_, &QTimer::timeout, this, &EngineQueue::next);
        cutting_.setSingleShot(true);
        connect(&cutting_, &QTimer::timeout, this, &EngineQueue::ended);
    }

    void start()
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
        // Connects at once: where there is no service, standard error says
        // so as the window opens, not at the first word.
        connected();
    }

    void say(const Turn& turn)
    {
        waiting_.assign(turn.texts.begin(), turn.texts.begin() + std::min(turn.texts.size(), mostWaiting));
        if (current_ && !cutting_.isActive() &&
            (turn.cutShort || std::ranges::find(turn.gone, current_->shownBy) != turn.gone.end()))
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
        retry_.stop();
        cutting_.stop();
        waiting_.clear();
        if (engine_ && current_)
            engine_->stop();
        engine_.reset();
        QThread::currentThread()->quit();
    }

private:
    void next()
    {
        while (!current_ && !waiting_.empty() && connected()) {
            Text text = std::move(waiting_.front());
            waiting_.pop_front();
            if (!useVoiceOf(text.language))
                continue;
            current_ = std::move(text);
            engine_->say(current_->text);
        }
    }

    // Whether there is an engine connected to the service; where there is
    // none, tries to connect at most every few seconds.
    bool connected()
    {
        if (engine_)
            return true;
        if (noEngine_ || retry_.isActive())
            return false;
        engine_ = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        // The engine also reports an error when the system's language has no
        // voice; only a failed connection leaves it without a service.
        if (engine_->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
            lost(QStringLiteral("the speech service is not reachable (%1); trying again while there is "
                                "something to say")
                     .arg(engine_->errorString()));
            return false;
        }
        if (engine_->availableLocales().isEmpty()) {
            lost(QStringLiteral("the speech service has no voices (install speech-dispatcher-espeak-ng)"));
            return false;
        }
        // What an engine given up reports late is not heard.
        connect(engine_.get(), &QTextToSpeech::stateChanged, this,
                [this, engine = engine_.get()](QTextToSpeech::State state) {
                    if (engine == engine_.get())
                        stateChanged(state);
                });
        voices_.clear();
        silent_ = false;
        return true;
    }

    // The service is gone, or of no use: says why once, until it is back.
    void lost(const QString& why)
    {
        if (!silent_)
            sayWhySilent(why);
        silent_ = true;
        current_.reset();
        cutting_.stop();
        // Deleted later: the engine may be the one reporting.
        engine_.release()->deleteLater();
        retry_.start(retryMs);
    }

    void cutShort()
    {
        engine_->stop();
        cutting_.start(cutMs);
    }

    void stateChanged(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Error && engine_->errorReason() == QTextToSpeech::ErrorReason::Input) {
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

    // Sets the voice chosen for the language, every time: the engine's own
    // idea of its locale may not be the service's.
    bool useVoiceOf(const QString& language)
    {
        const QLocale::Language wanted = QLocale::codeToLanguage(language);
        auto chosen = voices_.find(wanted);
        if (chosen == voices_.end())
            chosen = voices_.emplace(wanted, chooseVoice(wanted)).first;
        if (!chosen->second) {
            if (!voiceless_.contains(language)) {
                voiceless_.insert(language);
                sayWhySilent(QStringLiteral("the speech service has no voice for %1 (\"%2\"), which is not read "
                                            "aloud (install speech-dispatcher-espeak-ng)")
                                 .arg(QLocale::languageToString(wanted), language));
            }
            return false;
        }
        const QVoice& voice = *chosen->second;
        if (engine_->voice() != voice) {
            engine_->setLocale(voice.locale());
            engine_->setVoice(voice);
        }
        return true;
    }

    // The voice that says the language (speech/voice_choice.h), among those
    // the service offers for it.
    std::optional<QVoice> chooseVoice(QLocale::Language language)
    {
        QList<QVoice> voices;
        for (const QLocale& locale : engine_->availableLocales()) {
            if (locale.language() != language)
                continue;
            engine_->setLocale(locale);
            voices += engine_->availableVoices();
        }
        std::vector<VoiceOffer> offers;
        for (const QVoice& voice : voices)
            offers.push_back({voice.name(), voice.locale()});
        const std::optional<std::size_t> chosen = speech::chooseVoice(offers, language, QLocale::system().territory());
        return chosen ? std::optional(voices[qsizetype(*chosen)]) : std::nullopt;
    }

    std::unique_ptr<QTextToSpeech> engine_;
    std::deque<Text> waiting_;
    std::optional<Text> current_;                                // handed to the engine, not yet ended
    std::map<QLocale::Language, std::optional<QVoice>> voices_;  // chosen for each language, or none
    QSet<QString> voiceless_;                                    // languages said to have no voice
    bool noEngine_ = false;                                      // Qt has no engine for the service
    bool silent_ = false;                                        // why was said; not yet back
    // Children, to move to the speech thread with their owner.
    QTimer retry_{this};    // until the service is looked for again
    QTimer cutting_{this};  // until the text cut short is taken as ended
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
