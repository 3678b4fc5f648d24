// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window.h"

#include "ui/announcements/accessibility.h"
#include "ui/announcements/language_rests.h"
#include "ui/announcements/window_listeners.h"
#include "ui/built_window_p.h"
#include "ui/control_kinds_p.h"
#include "ui/digit_pad/fingers.h"
#include "ui/digit_pad/pad_life.h"
#include "ui/placement/window_place.h"
#include "ui/table/utf8.h"
#include "ui/widgets/qt_widgets.h"
#include "ui/widgets/toolkit_translation.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace addizione::ui {

namespace {

const ControlRow& rowNamed(std::string_view name)
{
    const ControlRow* row = controlRow(name);
    if (!row)
        throw std::logic_error("no control named " + std::string(name));
    return *row;
}

// The name as the control or menu table holds it, which outlives any caller's.
std::string_view tableName(std::string_view name)
{
    const auto menus = menuTable();
    const auto menu = std::find_if(menus.begin(), menus.end(), [name](const MenuRow& m) { return m.name == name; });
    return menu != menus.end() ? menu->name : rowNamed(name).name;
}

}  // namespace

Window::Window()
{
    detail::BuiltWindow built = detail::buildFromTable();
    window_ = std::move(built.window);
    objects_ = std::move(built.objects);
    listeners_ = std::make_unique<detail::WindowListeners>(*window_);
    place_ = std::make_unique<detail::WindowPlace>(*window_);
    pad_ = std::make_unique<detail::PadLife>(built.padGround);
    toolkitTexts_ = std::make_unique<detail::ToolkitTranslation>(QLocale::system().language());
}

Window::~Window() = default;

template <class T>
T* Window::find(std::string_view name) const
{
    const auto named = objects_.find(name);
    T* object = named == objects_.end() ? nullptr : qobject_cast<T*>(named->second);
    if (!object)
        throw std::logic_error("no control named " + std::string(name));
    return object;
}

void Window::setLeft(Twips left) { place_->setLeft(left); }
void Window::setTop(Twips top) { place_->setTop(top); }
void Window::setWidth(Twips width) { place_->setWidth(width); }
void Window::setHeight(Twips height) { place_->setHeight(height); }
Twips Window::screenWidth() const { return detail::WindowPlace::screenWidth(); }
Twips Window::screenHeight() const { return detail::WindowPlace::screenHeight(); }

bool touchScreenPresent() { return detail::pointedWithFingers(); }

void Window::showDigitPad() { pad_->show(*window_->centralWidget()); }

void Window::show()
{
    // A platform that draws the frame itself knows its margins once the native
    // window exists; a window manager that reparents the window tells them
    // only after it is shown, and the frame is then asked for again, as its
    // answers call for (ui/placement/frame_placement.h). A pupil who later
    // moves or resizes the window keeps what they did.
    window_->winId();
    place_->applyIfGiven();
    window_->show();
    // Without a window manager nothing activates a new window.
    window_->activateWindow();
    for (std::string_view name : tabOrder()) {
        auto* widget = find<QWidget>(name);
        if (widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void Window::unload() { window_->close(); }

template <class T>
T* Window::bind(std::string_view name)
{
    T* object = find<T>(name);
    bound_.insert(tableName(name));
    return object;
}

// Every push button and line edit of the window is one of the ui subclasses.
CommandButton Window::commandButton(std::string_view name)
{
    return CommandButton(static_cast<detail::CommandPushButton*>(bind<QPushButton>(name)));
}
Frame Window::frame(std::string_view name) { return Frame(bind<QGroupBox>(name)); }
Label Window::label(std::string_view name)
{
    return detail::labelFor(*bind<QLabel>(name), rowNamed(name), listeners_->announcer());
}
TextBox Window::textBox(std::string_view name) { return TextBox(static_cast<detail::BoxEdit*>(bind<QLineEdit>(name))); }
OptionButton Window::optionButton(std::string_view name) { return OptionButton(bind<QRadioButton>(name)); }
PictureBox Window::pictureBox(std::string_view name) { return PictureBox(bind<QLabel>(name)); }
Timer Window::timer(std::string_view name) { return Timer(bind<QTimer>(name)); }
MenuItem Window::menuItem(std::string_view name) { return MenuItem(bind<QAction>(name)); }
Captioned Window::captioned(std::string_view name)
{
    const ControlRow& row = rowNamed(name);
    const auto adapter = detail::rulesFor(row.kind).captioned;
    if (!adapter)
        throw std::logic_error("no caption on the control named " + std::string(name));
    return adapter(*bind<QWidget>(name), row, listeners_->announcer());
}

void Window::describe(const std::function<QString(const QString&)>& inPupilsLanguage)
{
    for (const ControlRow& row : controlTable()) {
        if (!row.description.empty())
            detail::describe(*find<QWidget>(row.name), inPupilsLanguage(fromUtf8(row.description)));
    }
    // The pad, built later or not at all, is named in the language of the latest call.
    pad_->describe(inPupilsLanguage);
}

void Window::onSaidToThePupil(said::SaidListener listener) { listeners_->onSaidToThePupil(std::move(listener)); }

void Window::setPupilsLanguage(QLocale::Language language)
{
    listeners_->setPupilsLanguage(language);
    toolkitTexts_->setLanguage(language);
}

void Window::onRestingOnLanguage(std::span<const said::LanguageName> languages, said::RestListener listener)
{
    listeners_->onRestingOnLanguage(std::move(listener), [this, languages](detail::LanguageRests& rests) {
        const auto nameOf = [languages](std::string_view code) {
            const auto found = std::find_if(languages.begin(), languages.end(),
                                            [code](const said::LanguageName& name) { return name.code == code; });
            if (found == languages.end())
                throw std::logic_error("no name for the language " + std::string(code));
            return *found;
        };
        for (const LanguageChooserRow& chooser : languageChooserTable())
            rests.watch(*find<QWidget>(chooser.panelButton), nameOf(chooser.language));
        for (const LanguageChooserRow& chooser : languageChooserTable())
            rests.watch(*window_->menuBar(), *find<QAction>(chooser.menuItem), nameOf(chooser.language));
    });
}

std::vector<std::string_view> Window::unboundControls() const
{
    std::vector<std::string_view> unbound;
    for (const ControlRow& row : controlTable()) {
        if (!bound_.contains(row.name))
            unbound.push_back(row.name);
    }
    for (const MenuRow& menu : menuTable()) {
        if (!bound_.contains(menu.name))
            unbound.push_back(menu.name);
    }
    return unbound;
}

QWidget* Window::widget() const { return window_.get(); }

}  // namespace addizione::ui
