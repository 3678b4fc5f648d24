// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one window, built from the control table: the Qt objects it creates are
// reached by the rest of the program only through the adapters of controls.h.
// It hands out the adapters; building (built_window_p.h), the place and the
// screen (placement/window_place.h), the pad's life (digit_pad/pad_life.h)
// and the listeners (announcements/window_listeners.h) are jobs of their own.

#include "said/said_to_the_pupil.h"
#include "ui/controls.h"
#include "ui/table/control_table.h"

#include <QLocale>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

class QMainWindow;
class QObject;
class QWidget;

namespace addizione::ui {

namespace detail {
class PadLife;
class ToolkitTranslation;
class WindowListeners;
class WindowPlace;
}  // namespace detail

// Whether the pupil points with a finger: Qt reports a touch screen among
// the input devices; in the browser, the page's pointer is coarse.
bool touchScreenPresent();

class Window {
public:
    // Builds the window, hidden. The application is set up first
    // (ui/application_setup.h); else throws std::logic_error.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The outer frame's place and size, border and title bar included; the
    // place is measured from the primary screen's top-left corner, and the
    // screen's size is the primary screen's.
    void setLeft(Twips left);
    void setTop(Twips top);
    void setWidth(Twips width);
    void setHeight(Twips height);
    Twips screenWidth() const;
    Twips screenHeight() const;

    // Builds the pad of digit keys, for fingers, and shows it in the window's
    // free area (ui/digit_pad/digit_pad.h); its keys are named in
    // digitPadTable() (ui/table/pad_keys.h). The window has no pad until
    // this is called.
    void showDigitPad();

    // Shows the window and gives the focus to the first control of the tab
    // order that is visible and enabled.
    void show();
    // Closes the window; with its only window gone the program ends.
    void unload();

    // The adapter of the control or menu item of that row of the control
    // table, which counts as bound from then on. A name with no row of that
    // kind throws std::logic_error.
    CommandButton commandButton(std::string_view name);
    Frame frame(std::string_view name);
    Label label(std::string_view name);
    TextBox textBox(std::string_view name);
    OptionButton optionButton(std::string_view name);
    PictureBox pictureBox(std::string_view name);
    Timer timer(std::string_view name);
    MenuItem menuItem(std::string_view name);
    // The adapter of a button, frame, label or option button, whichever the
    // row is.
    Captioned captioned(std::string_view name);

    // Says the control table's descriptions (the names of controls that show
    // no caption) to assistive technology in the pupil's language: the given
    // function turns each English description into it.
    void describe(const std::function<QString(const QString&)>& inPupilsLanguage);

    // What the speaking labels say to the pupil goes to each listener, with
    // the pupil's language from now on (said/said_to_the_pupil.h).
    void onSaidToThePupil(said::SaidListener listener);
    // Also Qt's own texts in the window (a box's menu), which before the
    // first call are in the system's language.
    void setPupilsLanguage(QLocale::Language language);
    // Each rest of the focus or the mouse on a control that chooses a
    // language (languageChooserTable) goes to the listener with the name of
    // that language, among those given; they are watched from the first call
    // on, whose names count.
    void onRestingOnLanguage(std::span<const said::LanguageName> languages, said::RestListener listener);

    // The rows of the control and menu tables that no adapter was made for.
    std::vector<std::string_view> unboundControls() const;

    // The top-level widget, for tests, benchmarks and accessibility tools.
    QWidget* widget() const;

private:
    template <class T>
    T* find(std::string_view name) const;
    template <class T>
    T* bind(std::string_view name);

    std::unique_ptr<QMainWindow> window_;
    // Every control, timer and menu item by its name in the tables, filled as
    // the window is built: one look-up instead of a walk through the children.
    std::unordered_map<std::string_view, QObject*> objects_;
    std::unique_ptr<detail::WindowListeners> listeners_;
    std::unique_ptr<detail::WindowPlace> place_;
    std::unique_ptr<detail::PadLife> pad_;
    std::unique_ptr<detail::ToolkitTranslation> toolkitTexts_;
    std::set<std::string_view> bound_;
};

}  // namespace addizione::ui
