// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the pupil rests on a language before choosing one.
// The keyboard focus or the mouse that rests a moment on a control that
// chooses a language, or on such an item of the menu bar, is passed on with
// the language; a pupil who sweeps over the buttons is heard where they stop.

#include "said/said_to_the_pupil.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace addizione::ui::detail {

class LanguageRests final : public QObject {
public:
    LanguageRests();

    void listen(said::RestListener listener) { listeners_.push_back(std::move(listener)); }
    void watch(QWidget& control, const said::LanguageName& language);
    void watch(QMenuBar& bar, QAction& item, const said::LanguageName& language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest(const QObject* control);
    void leave(const QObject* control);

    std::vector<said::RestListener> listeners_;
    QHash<const QObject*, said::LanguageName> languages_;  // of each control and menu item watched
    const QMenuBar* bar_ = nullptr;
    const QObject* resting_ = nullptr;  // where the focus or the mouse rests, until it is passed on
    QTimer rested_;
};

}  // namespace addizione::ui::detail
