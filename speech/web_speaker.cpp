// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/voice_choice.h"
#include "speech/web_speaker_p.h"

#include <QLocale>

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// Hands the text to the browser, in the voice, and has it tell the speaker
// when the utterance has ended, said, cut short or failed. (JavaScript, which
// clang-format would take for C++.)
// clang-format off
EM_JS(void, addizione_speak, (emscripten::EM_VAL text, emscripten::EM_VAL voice, std::uintptr_t speaker, int utterance), {
    const chosen = Emval.toValue(voice);
    const said = new SpeechSynthesisUtterance(Emval.toValue(text));
    said.voice = chosen;
    said.lang = chosen.lang;
    said.onend = said.onerror = function() { Module.addizioneUtteranceEnded(speaker, utterance); };
    speechSynthesis.speak(said);
});
// clang-format on

namespace addizione::speech {

namespace {

using emscripten::val;

// What may wait to be said: a turn's texts (a handful) and a name.
constexpr std::size_t mostWaiting = 16;

val synthesis() { return val::global("speechSynthesis"); }

// The browser's voices; none where it has no speech synthesis.
std::vector<val> browserVoices()
{
    std::vector<val> voices;
    if (synthesis().isUndefined())
        return voices;
    const val list = synthesis().call<val>("getVoices");
    const int count = list["length"].as<int>();
    for (int i = 0; i < count; ++i)
        voices.push_back(list[i]);
    return voices;
}

// The browser's voice for the language (BCP 47), chosen as on Linux.
std::optional<val> voiceFor(const QString& language)
{
    const std::vector<val> voices = browserVoices();
    std::vector<VoiceOffer> offers;
    for (const val& voice : voices) {
        const QString tag = QString::fromStdString(voice["lang"].as<std::string>());
        offers.push_back({QString::fromStdString(voice["name"].as<std::string>()), QLocale(tag)});
    }
    const auto chosen = chooseVoice(offers, QLocale(language).language(), QLocale::system().territory());
    if (!chosen)
        return std::nullopt;
    return voices[*chosen];
}

void utteranceEnded(std::uintptr_t speaker, int utterance) { reinterpret_cast<WebSpeaker*>(speaker)->ended(utterance); }

}  // namespace

EMSCRIPTEN_BINDINGS(addizione_web_speaker) { emscripten::function("addizioneUtteranceEnded", &utteranceEnded); }

WebSpeaker::WebSpeaker()
{
    if (synthesis().isUndefined())
        qWarning("cannot read aloud: this browser has no speech synthesis");
    else
        browserVoices();  // the browser loads its voices on the first ask
}

WebSpeaker::~WebSpeaker()
{
    waiting_.clear();
    if (current_)
        cutShort();
}

void WebSpeaker::say(Turn turn)
{
    waiting_.assign(turn.texts.begin(), turn.texts.begin() + std::min(turn.texts.size(), mostWaiting));
    if (current_ &&
        (turn.cutShort || std::find(turn.gone.begin(), turn.gone.end(), current_->shownBy) != turn.gone.end()))
        cutShort();
    next();
}

void WebSpeaker::sayName(const QString& name, const QString& language)
{
    std::erase_if(waiting_, [](const Text& waiting) { return waiting.shownBy == nullptr; });
    if (waiting_.size() < mostWaiting)
        waiting_.push_back(Text{name, language});
    next();
}

void WebSpeaker::ended(int utterance)
{
    // An utterance cut short may tell its end after the next has begun.
    if (!current_ || utterance != utterance_)
        return;
    current_.reset();
    next();
}

// The browser drops what it is saying and all it holds; the end of what was
// cut short, when it comes, is of an utterance gone.
void WebSpeaker::cutShort()
{
    synthesis().call<void>("cancel");
    current_.reset();
}

void WebSpeaker::next()
{
    if (synthesis().isUndefined())
        return waiting_.clear();
    while (!current_ && !waiting_.empty()) {
        Text text = std::move(waiting_.front());
        waiting_.pop_front();
        const std::optional<val> voice = voiceFor(text.language);
        if (!voice) {
            if (!voiceless_.contains(text.language)) {
                voiceless_.insert(text.language);
                qWarning("cannot read aloud in \"%s\": the browser has no voice for it", qPrintable(text.language));
            }
            continue;
        }
        current_ = std::move(text);
        addizione_speak(val(current_->text.toStdString()).as_handle(), voice->as_handle(),
                        reinterpret_cast<std::uintptr_t>(this), ++utterance_);
    }
}

}  // namespace addizione::speech
