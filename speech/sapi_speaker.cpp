// SPDX-License-Identifier: GPL-3.0-or-later

// The speaker's thread owns SAPI's voice. The window hands it turns and names
// through a mailbox that keeps only what may still be said: a new turn takes
// the place of everything in it (what the turns before cut short stays cut),
// a name the place of the name before. The thread hands the voice one text at
// a time, to say on its own as plain text, and the next once SAPI tells of the
// end of that one's stream; a turn that cuts speech short purges the voice.

#include "speech/sapi_speaker_p.h"
#include "speech/sapi_voices_p.h"

#include <QString>

#include <windows.h>

#include <sapi.h>
#include <wrl/client.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace addizione::speech {

namespace {

using Microsoft::WRL::ComPtr;

// What may wait to be said: a turn's texts (a handful) and a name.
constexpr std::size_t mostWaiting = 16;
// How long the window's end waits for the speech thread to end.
constexpr DWORD endMs = 300;

QString errorText(HRESULT result) { return QStringLiteral("error 0x%1").arg(uint(result), 8, 16, QChar(u'0')); }

// What the window has handed over that the speech thread has not yet taken.
class Mailbox {
public:
    using Letter = std::variant<Turn, Text>;  // a turn, or a name to say after it

    Mailbox() = default;
    ~Mailbox()
    {
        CloseHandle(wake_);
        CloseHandle(ended_);
    }
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    void post(Turn turn)
    {
        {
            const std::scoped_lock lock(mutex_);
            for (const Letter& letter : letters_) {
                if (const Turn* before = std::get_if<Turn>(&letter)) {
                    turn.cutShort = turn.cutShort || before->cutShort;
                    turn.gone.insert(turn.gone.end(), before->gone.begin(), before->gone.end());
                }
            }
            std::ranges::sort(turn.gone);
            turn.gone.erase(std::ranges::unique(turn.gone).begin(), turn.gone.end());
            letters_.clear();
            letters_.emplace_back(std::move(turn));
        }
        SetEvent(wake_);
    }

    void post(Text name)
    {
        {
            const std::scoped_lock lock(mutex_);
            std::erase_if(letters_, [](const Letter& letter) { return std::holds_alternative<Text>(letter); });
            letters_.emplace_back(std::move(name));
        }
        SetEvent(wake_);
    }

    void stop()
    {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        SetEvent(wake_);
    }

    // Takes what there is; false once the speaker is ending.
    bool take(std::vector<Letter>& letters)
    {
        const std::scoped_lock lock(mutex_);
        letters.clear();
        letters.swap(letters_);
        return !stopping_;
    }

    HANDLE wake() const { return wake_; }
    // Set once the speech thread has let go of SAPI.
    HANDLE ended() const { return ended_; }

private:
    std::mutex mutex_;
    std::vector<Letter> letters_;
    bool stopping_ = false;
    HANDLE wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE ended_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

// Lives on the speech thread, in its COM apartment.
class SapiQueue {
public:
    explicit SapiQueue(std::shared_ptr<Mailbox> mailbox) : mailbox_(std::move(mailbox)) {}

    void run()
    {
        const HRESULT apartment = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        connect();
        std::vector<Mailbox::Letter> letters;
        for (;;) {
            const HANDLE events[] = {mailbox_->wake(), streamEnds_};
            WaitForMultipleObjects(voice_ ? 2 : 1, events, FALSE, INFINITE);
            if (voice_)
                hearEnds();
            if (!mailbox_->take(letters))
                break;
            for (Mailbox::Letter& letter : letters)
                std::visit([this](auto& taken) { take(std::move(taken)); }, letter);
            next();
        }
        if (voice_ && current_)
            voice_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
        voices_ = {};
        voice_.Reset();
        if (SUCCEEDED(apartment))
            CoUninitialize();
        SetEvent(mailbox_->ended());
    }

private:
    // Windows' voice, listening for the end of each stream; where there is
    // none, or it cannot speak, standard error says why and the window is
    // silent.
    void connect()
    {
        HRESULT result = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&voice_));
        if (FAILED(result)) {
            voice_.Reset();
            sayWhySilent(QStringLiteral("Windows' speech service is not reachable (SAPI, ") + errorText(result) + u')');
            return;
        }
        const ULONGLONG ends = SPFEI(SPEI_END_INPUT_STREAM);
        if (FAILED(result = voice_->SetInterest(ends, ends)) || FAILED(result = voice_->SetNotifyWin32Event()) ||
            !(streamEnds_ = voice_->GetNotifyEventHandle()))
            return giveUp(result);
        voices_.list();
    }

    void giveUp(HRESULT why)
    {
        sayWhySilent(QStringLiteral("Windows' speech service does not speak (SAPI, ") + errorText(why) + u')');
        voice_.Reset();
        streamEnds_ = nullptr;
        current_.reset();
        waiting_.clear();
    }

    void take(Turn turn)
    {
        waiting_.assign(turn.texts.begin(), turn.texts.begin() + std::min(turn.texts.size(), mostWaiting));
        if (current_ && (turn.cutShort || std::ranges::find(turn.gone, current_->shownBy) != turn.gone.end())) {
            // The end of its stream, when it comes, is of a text gone.
            current_.reset();
            purge_ = true;
        }
    }

    void take(Text name)
    {
        std::erase_if(waiting_, [](const Text& waiting) { return waiting.shownBy == nullptr; });
        if (waiting_.size() < mostWaiting)
            waiting_.push_back(std::move(name));
    }

    void hearEnds()
    {
        SPEVENT event;
        ULONG fetched = 0;
        while (voice_->GetEvents(1, &event, &fetched) == S_OK && fetched == 1) {
            if (event.eEventId == SPEI_END_INPUT_STREAM && current_ && event.ulStreamNum == stream_)
                current_.reset();
            release(event);
        }
    }

    // What an event may carry is the receiver's to free.
    static void release(SPEVENT& event)
    {
        switch (event.elParamType) {
        case SPET_LPARAM_IS_POINTER:
        case SPET_LPARAM_IS_STRING: CoTaskMemFree(reinterpret_cast<void*>(event.lParam)); break;
        case SPET_LPARAM_IS_TOKEN:
        case SPET_LPARAM_IS_OBJECT: reinterpret_cast<IUnknown*>(event.lParam)->Release(); break;
        default: break;
        }
    }

    void next()
    {
        if (!voice_)
            return waiting_.clear();
        while (!current_ && !waiting_.empty()) {
            Text text = std::move(waiting_.front());
            waiting_.pop_front();
            ISpObjectToken* voice = voices_.voiceFor(text.language);
            if (!voice)
                continue;
            HRESULT result = S_OK;
            if (voice != voiceSet_ && FAILED(result = voice_->SetVoice(voice)))
                return giveUp(result);
            voiceSet_ = voice;
            const DWORD purge = std::exchange(purge_, false) ? SPF_PURGEBEFORESPEAK : 0;
            if (FAILED(result = voice_->Speak(reinterpret_cast<const wchar_t*>(text.text.utf16()),
                                              SPF_ASYNC | SPF_IS_NOT_XML | purge, &stream_)))
                return giveUp(result);
            current_ = std::move(text);
        }
        if (std::exchange(purge_, false))
            voice_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
    }

    std::shared_ptr<Mailbox> mailbox_;
    ComPtr<ISpVoice> voice_;
    HANDLE streamEnds_ = nullptr;  // SAPI's, set as a stream ends
    SapiVoices voices_;
    ISpObjectToken* voiceSet_ = nullptr;  // the voice SAPI was last given, one of voices_'
    std::deque<Text> waiting_;
    std::optional<Text> current_;  // handed to the voice, its stream not yet ended
    ULONG stream_ = 0;             // current_'s
    bool purge_ = false;           // what the voice holds is to go
};

class SapiSpeaker final : public Speaker {
public:
    SapiSpeaker() : thread_([mailbox = mailbox_] { SapiQueue(mailbox).run(); }) {}

    ~SapiSpeaker() override
    {
        mailbox_->stop();
        // The program is ending, its window already closed. A voice that
        // hangs keeps the thread: it is left to end with the program rather
        // than make the pupil wait. It holds the mailbox it shares.
        if (WaitForSingleObject(mailbox_->ended(), endMs) == WAIT_OBJECT_0)
            thread_.join();
        else
            thread_.detach();
    }

    void say(Turn turn) override { mailbox_->post(std::move(turn)); }
    void sayName(const QString& name, const QString& language) override { mailbox_->post(Text{name, language}); }

private:
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Speaker> makeSapiSpeaker() { return std::make_unique<SapiSpeaker>(); }

}  // namespace addizione::speech
