// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drives the real window the way a pupil does: clicks with the mouse where the
// control is, keys to whichever widget has the keyboard focus.

#include "app/command_line.h"
#include "app/program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <memory>

namespace addizione::testing {

class WindowDriver {
public:
    // Whether the window is waited for until it is active, or only until it
    // is shown on the screen: a display with no keyboard (a headless Wayland
    // compositor) never makes a window active.
    enum class Activation { Awaited, NotAwaited };

    // Puts the program together as app/main.cpp does (app/program.h), with
    // the options of the given command line (reading aloud as --read-aloud
    // asks, the digit pad as --digit-pad or --no-digit-pad or a touch screen
    // has it), runs the window's start-up and shows it, active.
    explicit WindowDriver(const CommandLine& commandLine = {}, Activation activation = Activation::Awaited);
    explicit WindowDriver(Activation activation) : WindowDriver(CommandLine{}, activation) {}

    // The window object, for its test seams.
    Form1& form() { return program_.form(); }
    // The voice, where the window reads aloud; else none.
    read_aloud::Voice* voice() const { return program_.voice(); }
    QWidget* window() const { return program_.form().window().widget(); }

    template <class T = QWidget>
    T* find(const QString& name) const
    {
        auto* object = window()->findChild<T*>(name);
        if (!object)
            qFatal("no control %s", qPrintable(name));
        return object;
    }

    // A left click in the middle of a control (on the mark of an option
    // button), or on a menu bar item.
    void click(const QString& name);
    void clickMenu(const QString& name);
    // A right click in the middle of a control, through the window's QWindow
    // as a platform delivers it: the entries of the menu it opens, without
    // their '&' marks and shortcuts; the menu is closed again.
    QStringList contextMenu(const QString& name);
    // A finger's tap at the same place, through the window's QWindow with
    // Qt's touch events on the given touch screen (QTest::createTouchDevice):
    // Qt makes its own mouse events of it, as on a tablet.
    void tap(const QString& name, QPointingDevice* touchScreen);
    // Keys to the focus widget, or to the window when no control has the focus.
    void type(const QString& keys);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QWidget* focus() const;
    // The object name of the control that has the focus; empty when none has.
    QString focusName() const;
    // Tab, as the pupil does, until the control has the focus; false if a
    // round of the tab order does not reach it.
    bool tabTo(const QString& name);
    // One tick of the window's clock, as its timer gives it.
    void tick();

    QString text(const QString& name) const { return find<QLineEdit>(name)->text(); }
    // Caption of a label, button, option button or frame.
    QString caption(const QString& name) const;
    bool shown(const QString& name) const { return find(name)->isVisible(); }
    bool enabled(const QString& name) const { return find(name)->isEnabled(); }
    bool selected(const QString& name) const { return find<QRadioButton>(name)->isChecked(); }
    int caret(const QString& name) const { return find<QLineEdit>(name)->cursorPosition(); }

    // Common paths.
    void chooseLanguage(const QString& panelButton = QStringLiteral("cmdItaliano")) { click(panelButton); }
    // Computer mode, then a range: the drawn addends are then overwritten in
    // the locked boxes with the given ones, as if drawn, and the result box is
    // emptied and focused.
    void computerProblem(int first, int second);
    // The pupil's mode, the focus in the first addend box; given addends,
    // each typed in its box as the pupil does, the second box and then the
    // result box opened by a click, which leaves the result box empty and
    // focused.
    void pupilProblem(const QString& first = {}, const QString& second = {});
    // The keys that write the sum of the two addend boxes by the column rule
    // (tests/support/sum_keys.h).
    QString keysForSum() const;
    // Pastes through the box's own context menu, as a pupil with a mouse does.
    static void pasteThroughMenu(QLineEdit* box, const QString& text);

    // Raw events, as a platform delivers them, for what QTest's key clicks
    // cannot say: a key press and release carrying the given text (any 16-bit
    // code, or the text X sends with a control chord), text committed by an
    // input method, and text dropped with the mouse.
    static void sendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {});
    static void commitFromInputMethod(QLineEdit* box, const QString& text);
    static void dropOn(QLineEdit* box, const QString& text);

private:
    // Where click() and tap() hit the control, in its own coordinates.
    QPoint pointToHit(QWidget* control) const;

    Program program_;
};

}  // namespace addizione::testing
