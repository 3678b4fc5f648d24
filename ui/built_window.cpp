// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/built_window_p.h"

#include "ui/announcements/accessibility.h"
#include "ui/control_kinds_p.h"
#include "ui/table/control_table.h"
#include "ui/table/utf8.h"
#include "ui/widgets/layout_font.h"
#include "ui/widgets/light_scheme.h"
#include "ui/widgets/marker_picture.h"
#include "ui/widgets/qt_widgets.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace addizione::ui::detail {

namespace {

QRect pixelRect(const ControlRow& row)
{
    return {pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height)};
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
    if (!speakingLabelsInstalled())
        throw std::logic_error("ui::setUpApplication() has not run");
    auto window = std::make_unique<QMainWindow>();
    // Its menu bar and client area inherit every role.
    window->setPalette(scheme);
    return window;
}

QWidget* findWidget(const BuiltWindow& built, std::string_view name)
{
    return static_cast<QWidget*>(built.objects.at(name));
}

}  // namespace

BuiltWindow buildFromTable()
{
    BuiltWindow built{mainWindow(lightScheme()), {}, {}};
    QMainWindow* window = built.window.get();
    window->setObjectName(fromUtf8(windowName));
    window->setWindowTitle(fromUtf8(windowTitle));
    QIcon icon;
    for (const int side : {32, 64})  // the launcher's own icon is the scalable one
        icon.addPixmap(QPixmap::fromImage(markerImage(side)));
    window->setWindowIcon(icon);

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    window->setCentralWidget(client);

    for (const MenuRow& menu : menuTable()) {
        QAction* item = window->menuBar()->addAction(fromUtf8(menu.caption));
        item->setObjectName(fromUtf8(menu.name));
        built.objects.emplace(menu.name, item);
    }

    const QPixmap arrow = markerPicture(client->devicePixelRatioF());
    const QPalette scheme = window->palette();
    const auto rows = controlTable();
    QRect layout;  // in twips
    Twips firstBoxTop = std::numeric_limits<Twips>::max();
    Font firstBoxFont;
    std::map<std::string_view, std::vector<QAbstractButton*>> optionGroups;  // by frame
    for (const ControlRow& row : rows) {
        QWidget* parent = row.container.empty() ? client : findWidget(built, row.container);
        if (row.kind == Kind::Timer) {
            auto* timer = new QTimer(window);
            timer->setObjectName(fromUtf8(row.name));
            built.objects.emplace(row.name, timer);
            continue;
        }
        const KindRules& kind = rulesFor(row.kind);
        QWidget* widget = kind.create(row, parent, arrow);
        widget->setObjectName(fromUtf8(row.name));
        built.objects.emplace(row.name, widget);
        paint(*widget, row, scheme);
        if (row.font.face != Face::None)
            widget->setFont(layoutFont(row.font));
        // Written after the font, a box lays its text out once, in its own font.
        kind.writeCaption(*widget, fromUtf8(row.caption));
        describe(*widget, fromUtf8(row.description));
        widget->setGeometry(pixelRect(row));
        widget->setEnabled(row.enabled);
        widget->setVisible(row.visible);

        if (row.kind == Kind::OptionButton)
            optionGroups[row.container].push_back(static_cast<QAbstractButton*>(widget));
        if (row.container.empty() && row.kind != Kind::AutoSizeLabel)
            layout |= QRect(row.left, row.top, row.width, row.height);
        if (row.kind == Kind::TextBox && row.top < firstBoxTop) {
            firstBoxTop = row.top;
            firstBoxFont = row.font;
        }
    }
    for (const auto& [frame, group] : optionGroups) {
        for (QAbstractButton* option : group)
            static_cast<OptionRadioButton*>(option)->setGroup(group);
    }
    built.padGround = {
        QRect(pixels(layout.left()), pixels(layout.top()), pixels(layout.width()), pixels(layout.height())),
        pixels(firstBoxTop), firstBoxFont};

    // Raise from the back of the table to its front: the first row of each
    // container ends up in front of its siblings.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->kind != Kind::Timer)
            findWidget(built, row->name)->raise();
    }

    const auto tabs = tabOrder();
    for (std::size_t i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(findWidget(built, tabs[i - 1]), findWidget(built, tabs[i]));
    return built;
}

}  // namespace addizione::ui::detail
