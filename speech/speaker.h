// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading aloud: what the window asks of a voice. The speaker that talks to
// the system's speech service lives in a plugin (speechd_speaker.cpp), loaded
// only when the window is to read aloud, so that a start without it loads no
// more of Qt than before (speaker_loader.h).

#include <QString>
#include <QtPlugin>

#include <memory>

namespace addizione::speech {

// Says texts, one after the other, each in the voice of its language. Never
// blocks the caller and never fails: a text that cannot be said is left out,
// and the reason is said once on standard error.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Says the text after those already asked for, in the voice of the
    // language (a BCP 47 code: "it", "fr", "en", "es", "pt").
    virtual void say(const QString& text, const QString& language) = 0;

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
