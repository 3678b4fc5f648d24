// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to ui/: the window's voice when it reads aloud. It says in the
// pupil's language what the speaking labels say to assistive technology, at
// the same moments, and the names of the languages where the pupil chooses one.

#include "speech/speaker.h"
#include "ui/control_table.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QAction;
class QMenuBar;
class QWidget;

namespace addizione::ui::detail {

class Voice final : public QObject {
public:
    explicit Voice(std::unique_ptr<speech::Speaker> speaker);
    ~Voice() override;

    // From now on the speaking labels are said in the voice of the language
    // (a BCP 47 code), each as the given function makes it for the voice.
    void speakIn(const QString& language, std::function<QString(const QString&)> spokenText);

    // A speaking label has just said the text to the pupil.
    void said(const QString& shown);

    // A control that chooses a language says its name in that language's
    // voice once the keyboard focus or the mouse has rested on it a moment; so
    // does a menu item of the bar, as the mouse or the keyboard moves onto it.
    void nameLanguageOf(QWidget& control, const LanguageName& language);
    void nameLanguageOf(QMenuBar& bar, QAction& item, const LanguageName& language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest(const QObject* control);
    void leave(const QObject* control);

    std::unique_ptr<speech::Speaker> speaker_;
    QString language_;
    std::function<QString(const QString&)> spokenText_;

    // The language each control and menu item chooses.
    QHash<const QObject*, LanguageName> languages_;
    const QMenuBar* bar_ = nullptr;
    const QObject* resting_ = nullptr;  // where the focus or the mouse rests, until the name is said
    QTimer rested_;
};

}  // namespace addizione::ui::detail
