// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window.h"

#include "ui/announcements/accessibility.h"
#include "ui/announcements/announcer.h"
#include "ui/announcements/language_rests.h"
#include "ui/digit_pad/digit_pad.h"
#include "ui/placement/frame_placement.h"
#include "ui/widgets/face_family.h"
#include "ui/widgets/light_scheme.h"
#include "ui/widgets/marker_label.h"
#include "ui/widgets/marker_picture.h"
#include "ui/widgets/qt_widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QInputDevice>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace addizione::ui {

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

int pixels(Twips twips) { return twips / twipsPerPixel; }

QRect pixelRect(const ControlRow& row)
{
    return {pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height)};
}

// The layout was drawn for MS Sans Serif and Verdana at 96 dpi, shown here in
// the family that stands for each on this system (ui/widgets/face_family.h).
// Sizes are set in pixels so that the captions fit whatever dpi the screen
// reports.
QFont fontFor(const Font& font)
{
    QFont qfont(detail::faceFamily(font.face));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(int(std::lround(font.points * 96.0 / 72.0)));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

// A control's colours are its own: the light scheme's, with the table's colours
// over them, never those of its container nor those of the desktop. Every role
// is the control's own, so that no palette the desktop hands Qt shows through.
// A locked control writes in the scheme's locked colour, as a locked box greys
// its digits whatever their colour.
void paint(QWidget& widget, const ControlRow& row, const QPalette& scheme)
{
    QPalette palette = scheme;
    palette.setResolveMask(~QPalette::ResolveMask{});
    if (row.back)
        palette.setColor(widget.backgroundRole(), QColor::fromRgb(*row.back));
    if (row.fore) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, widget.foregroundRole(), QColor::fromRgb(*row.fore));
    }
    widget.setPalette(palette);
}

// One look on every desktop: the window in the light scheme wherever the
// layout leaves a colour to the platform, whatever palette the desktop's
// platform theme hands Qt (a dark GTK or KDE theme, qt6ct), in the one style
// that the application's set-up gave it. Only what the window manager draws
// around it follows the desktop.
std::unique_ptr<QMainWindow> mainWindow(const QPalette& scheme)
{
    if (!detail::speakingLabelsInstalled())
        throw std::logic_error("ui::setUpApplication() has not run");
    auto window = std::make_unique<QMainWindow>();
    // Its menu bar and client area inherit every role.
    window->setPalette(scheme);
    return window;
}

// The widget of one row, bare: its caption comes once it has its font. The
// picture boxes share one arrow.
QWidget* createWidget(const ControlRow& row, QWidget* parent, const QPixmap& arrow)
{
    switch (row.kind) {
    case Kind::Frame: return new detail::FramePanel(parent);
    case Kind::GraphicalButton:
    case Kind::StandardButton: {
        auto* button = new detail::CommandPushButton(parent);
        if (row.kind == Kind::GraphicalButton && row.back)
            button->setFill(QColor::fromRgb(*row.back));
        return button;
    }
    case Kind::Label:
    case Kind::AutoSizeLabel: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(row.kind == Kind::Label);
        label->setAutoFillBackground(true);
        return label;
    }
    case Kind::TextBox: {
        auto* box = new detail::BoxEdit(parent);
        box->setBackgroundRole(QPalette::Base);
        box->setForegroundRole(QPalette::Text);
        // Every box of the window takes a number: an on-screen keyboard opens
        // on its digits.
        box->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
        return box;
    }
    case Kind::OptionButton: {
        auto* option = new detail::OptionRadioButton(parent);
        option->setAutoFillBackground(true);
        return option;
    }
    case Kind::PictureBox: {
        auto* picture = new detail::MarkerLabel(arrow, parent);
        picture->setFocusPolicy(Qt::StrongFocus);  // a tab stop, as the tab order lists it
        return picture;
    }
    case Kind::Timer: return nullptr;
    }
    return nullptr;
}

// Written after the font, a box lays its text out once, in its own font.
void writeCaption(QWidget& widget, const ControlRow& row)
{
    const QString caption = fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Frame: static_cast<QGroupBox&>(widget).setTitle(caption); break;
    case Kind::GraphicalButton:
    case Kind::StandardButton:
    case Kind::OptionButton: static_cast<QAbstractButton&>(widget).setText(caption); break;
    case Kind::Label:
    case Kind::AutoSizeLabel: static_cast<QLabel&>(widget).setText(caption); break;
    case Kind::TextBox: static_cast<QLineEdit&>(widget).setText(caption); break;
    case Kind::PictureBox:
    case Kind::Timer: break;
    }
}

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
    const auto menu = std::ranges::find(menus, name, &MenuRow::name);
    return menu != menus.end() ? menu->name : rowNamed(name).name;
}

}  // namespace

Window::Window() : window_(mainWindow(detail::lightScheme())), announcer_(std::make_unique<detail::Announcer>(*window_))
{
    window_->setObjectName(fromUtf8(windowName));
    window_->setWindowTitle(fromUtf8(windowTitle));
    QIcon icon;
    for (const int side : {32, 64})  // the launcher's own icon is the scalable one
        icon.addPixmap(QPixmap::fromImage(markerImage(side)));
    window_->setWindowIcon(icon);

    auto* client = new QWidget(window_.get());
    client->setObjectName(QStringLiteral("client"));
    window_->setCentralWidget(client);

    for (const MenuRow& menu : menuTable()) {
        QAction* item = window_->menuBar()->addAction(fromUtf8(menu.caption));
        item->setObjectName(fromUtf8(menu.name));
        objects_.emplace(menu.name, item);
    }

    const QPixmap arrow = markerPicture(client->devicePixelRatioF());
    const QPalette scheme = window_->palette();
    const auto rows = controlTable();
    for (const ControlRow& row : rows) {
        QWidget* parent = row.container.empty() ? client : find<QWidget>(row.container);
        if (row.kind == Kind::Timer) {
            auto* timer = new QTimer(window_.get());
            timer->setObjectName(fromUtf8(row.name));
            objects_.emplace(row.name, timer);
            continue;
        }
        QWidget* widget = createWidget(row, parent, arrow);
        widget->setObjectName(fromUtf8(row.name));
        objects_.emplace(row.name, widget);
        paint(*widget, row, scheme);
        if (row.font.face != Face::None)
            widget->setFont(fontFor(row.font));
        writeCaption(*widget, row);
        detail::describe(*widget, fromUtf8(row.description));
        widget->setGeometry(pixelRect(row));
        widget->setEnabled(row.enabled);
        widget->setVisible(row.visible);
    }

    // Raise from the back of the table to its front: the first row of each
    // container ends up in front of its siblings.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->kind != Kind::Timer)
            find<QWidget>(row->name)->raise();
    }

    const auto tabs = tabOrder();
    for (std::size_t i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(find<QWidget>(tabs[i - 1]), find<QWidget>(tabs[i]));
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

// Before the window is shown the place and size are only kept: show() asks for
// them, and so does each later change (ui/placement/frame_placement.h).
void Window::setLeft(Twips left)
{
    left_ = left;
    placeChanged();
}
void Window::setTop(Twips top)
{
    top_ = top;
    placeChanged();
}
void Window::setWidth(Twips width)
{
    width_ = width;
    placeChanged();
}
void Window::setHeight(Twips height)
{
    height_ = height;
    placeChanged();
}

void Window::placeChanged()
{
    placed_ = true;
    if (window_->isVisible())
        applyGeometry();
}

Twips Window::screenWidth() const { return QGuiApplication::primaryScreen()->geometry().width() * twipsPerPixel; }
Twips Window::screenHeight() const { return QGuiApplication::primaryScreen()->geometry().height() * twipsPerPixel; }

// The place is measured from the primary screen's top-left corner, which need
// not be the desktop's (a projector's monitor may lie left of it): a frame
// asked for at 0, 0 with the screen's size covers the primary screen alone.
void Window::applyGeometry()
{
    detail::placeFrame(*window_, *QGuiApplication::primaryScreen(),
                       {pixels(left_), pixels(top_), pixels(width_), pixels(height_)});
}

bool touchScreenPresent()
{
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

void Window::showDigitPad()
{
    if (digitPad_)
        return;
    digitPad_ = new detail::DigitPad(window_->centralWidget());
    digitPad_->describe(describedInPupilsLanguage_);
}

void Window::show()
{
    // A platform that draws the frame itself knows its margins once the native
    // window exists; a window manager that reparents the window tells them
    // only after it is shown, and the frame is then asked for again, as its
    // answers call for (ui/placement/frame_placement.h). A pupil who later
    // moves or resizes the window keeps what they did.
    window_->winId();
    if (placed_)
        applyGeometry();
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
    const ControlRow& row = rowNamed(name);
    return {bind<QLabel>(name), row.kind == Kind::AutoSizeLabel, row.speaks != Speaks::No ? announcer_.get() : nullptr};
}
TextBox Window::textBox(std::string_view name) { return TextBox(static_cast<detail::BoxEdit*>(bind<QLineEdit>(name))); }
OptionButton Window::optionButton(std::string_view name) { return OptionButton(bind<QRadioButton>(name)); }
PictureBox Window::pictureBox(std::string_view name) { return PictureBox(bind<QLabel>(name)); }
Timer Window::timer(std::string_view name) { return Timer(bind<QTimer>(name)); }
MenuItem Window::menuItem(std::string_view name) { return MenuItem(bind<QAction>(name)); }
Captioned Window::captioned(std::string_view name)
{
    switch (rowNamed(name).kind) {
    case Kind::Frame: return frame(name);
    case Kind::GraphicalButton:
    case Kind::StandardButton: return commandButton(name);
    case Kind::Label:
    case Kind::AutoSizeLabel: return label(name);
    case Kind::OptionButton: return optionButton(name);
    case Kind::TextBox:
    case Kind::PictureBox:
    case Kind::Timer: break;
    }
    throw std::logic_error("no caption on the control named " + std::string(name));
}

void Window::describe(const std::function<QString(const QString&)>& inPupilsLanguage)
{
    for (const ControlRow& row : controlTable()) {
        if (!row.description.empty())
            detail::describe(*find<QWidget>(row.name), inPupilsLanguage(fromUtf8(row.description)));
    }
    // The pad, built later or not at all, is named in the language of the latest call.
    describedInPupilsLanguage_ = inPupilsLanguage;
    if (digitPad_)
        digitPad_->describe(inPupilsLanguage);
}

void Window::onSaidToThePupil(said::SaidListener listener) { announcer_->listen(std::move(listener)); }

void Window::setPupilsLanguage(QLocale::Language language) { announcer_->setLanguage(language); }

void Window::onRestingOnLanguage(std::span<const LanguageChooser> choosers, said::RestListener listener)
{
    if (languageRests_) {
        languageRests_->listen(std::move(listener));
        return;
    }
    languageRests_ = std::make_unique<detail::LanguageRests>();
    languageRests_->listen(std::move(listener));
    for (const LanguageChooser& chooser : choosers)
        languageRests_->watch(*chooser.button->button_, chooser.language);
    for (const LanguageChooser& chooser : choosers)
        languageRests_->watch(*window_->menuBar(), *chooser.item->item_, chooser.language);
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
