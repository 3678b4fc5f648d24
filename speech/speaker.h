// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading aloud: what the window asks of a voice. The speaker that talks to
// the system's speech service lives in a plugin (speechd_speaker.cpp), loaded
// only when the window is to read aloud, so that a start without it loads no
// more of Qt than before (speaker_loader.h).

#include <QString>
#include <QtPlugin>

#include <memory>
#include <vector>

namespace addizione::speech {

// A text to say, in the voice of its language.
struct Text {
    QString text;
    QString language;               // BCP 47: "it", "fr", "en", "es", "pt"
    const void* shownBy = nullptr;  // what shows it on the screen; none for a language's name
};

// What the pupil is to hear after one step of theirs. It takes the place of
// everything still waiting to be said from before: the pupil has moved on.
struct Turn {
    std::vector<Text> texts;  // in the order to be said
    // What no longer shows what it showed: a text of one of these being said
    // is cut short.
    std::vector<const void*> gone;
    // Whatever is being said is cut short (a new language, or a verdict).
    bool cutShort = false;
};

// Says texts, one after the other, each in a voice of its language. Never
// blocks the caller and never fails: a text that cannot be said is left out,
// and the reason is said once on standard error.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Says the turn's texts in place of everything still waiting.
    virtual void say(Turn turn) = 0;

    // Says a name as soon as what is being said has ended, in place of any
    // name still waiting: a pupil moving over the controls hears the one
    // where they stop, and still every message.
    virtual void sayName(const QString& name, const QString& language) = 0;
};

// What the plugin offers.
class SpeakerPlugin {
public:
    virtual ~SpeakerPlugin() = default;
    virtual std::unique_ptr<Speaker> createSpeaker() = 0;
};

}  // namespace addizione::speech

#define ADDIZIONE_SPEAKER_PLUGIN_IID "org.addizione.addizione.SpeakerPlugin/1"
Q_DECLARE_INTERFACE(addizione::speech::SpeakerPlugin, ADDIZIONE_SPEAKER_PLUGIN_IID)
