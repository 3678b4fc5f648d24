// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the program's first frame, pixel for pixel, painted by plain Qt
// Widgets with none of the program's code. It reads the control table's data
// (ui/table/control_table.h) and builds every control of the window straight from it,
// hidden ones included, in the state the program shows them first (the captions
// start-up empties are those of form/language_captions.h); it has no
// adapters, handlers, accessible names, icon, clock or tab order. What the
// program takes above it is what its own code costs. bench/startup.py checks
// that both first frames are the same before it compares their figures.

#include "form/language_captions.h"
#include "ui/table/control_table.h"
#include "ui/widgets/layout_font.h"
#include "first_frame.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace {

using addizione::ui::ControlRow;
using addizione::ui::Face;
using addizione::ui::Kind;

// What the program changes from the table before its first frame.
constexpr auto hiddenAtStart =
    std::to_array<std::string_view>({"Frame1", "Option1", "Option2", "Option3", "Option4", "Frame2", "risultato"});
constexpr auto disabledAtStart = std::to_array<std::string_view>({"controlla", "esegui"});
constexpr std::string_view focusedAtStart = "pulisci";

bool listed(std::span<const std::string_view> names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

bool blankAtStart(std::string_view name)
{
    return std::ranges::any_of(addizione::languageCaptions, [name](const addizione::LanguageCaption& caption) {
        return caption.emptiedAtLoad && caption.control == name;
    });
}

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The platform's colours for the widget's kind, the table's over them.
void colour(QWidget& widget, const ControlRow& row)
{
    QPalette palette = QApplication::palette(&widget);
    palette.setResolveMask(~QPalette::ResolveMask{});
    if (row.back)
        palette.setColor(widget.backgroundRole(), QColor::fromRgb(*row.back));
    if (row.fore)
        palette.setColor(widget.foregroundRole(), QColor::fromRgb(*row.fore));
    widget.setPalette(palette);
}

// A graphical button: filled flat with its colour inside a raised edge, its
// caption centred. (None has the focus or is pressed in the first frame.)
class FlatButton final : public QPushButton {
public:
    FlatButton(const QColor& fill, QWidget* parent) : QPushButton(parent), fill_(fill) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawWinButton(&painter, rect(), palette(), false, &fill_);
        constexpr int edge = 2;
        style()->drawItemText(&painter, rect().adjusted(edge, edge, -edge, -edge), Qt::AlignCenter | Qt::TextWordWrap,
                              palette(), isEnabled(), text(), foregroundRole());
    }

private:
    QBrush fill_;
};

// A frame: a panel filled flat inside an etched edge. (The frames shown first
// have no caption.)
class FlatFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawShadeRect(&painter, rect(), palette(), true, 1);
    }
};

QWidget* build(const ControlRow& row, QWidget* parent)
{
    const QString caption = blankAtStart(row.name) ? QString() : text(row.caption);
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::Frame:
        widget = new FlatFrame(parent);
        widget->setAutoFillBackground(true);
        break;
    case Kind::GraphicalButton: widget = new FlatButton(QColor::fromRgb(row.back.value_or(0)), parent); break;
    case Kind::StandardButton: widget = new QPushButton(parent); break;
    case Kind::Label:
    case Kind::AutoSizeLabel:
    case Kind::PictureBox: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (row.kind != Kind::PictureBox) {
            label->setWordWrap(row.kind == Kind::Label);
            label->setAutoFillBackground(true);
        }
        widget = label;
        break;
    }
    case Kind::TextBox: {
        auto* box = new QLineEdit(parent);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setBackgroundRole(QPalette::Base);
        box->setForegroundRole(QPalette::Text);
        widget = box;
        break;
    }
    case Kind::OptionButton: {
        auto* option = new QRadioButton(parent);
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Window);
        option->setForegroundRole(QPalette::WindowText);
        widget = option;
        break;
    }
    case Kind::Timer: return nullptr;
    }
    colour(*widget, row);
    if (row.font.face != Face::None)
        widget->setFont(addizione::ui::detail::layoutFont(row.font));
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget); label && row.kind != Kind::PictureBox)
        label->setText(caption);
    constexpr int twips = addizione::ui::twipsPerPixel;
    widget->setGeometry(row.left / twips, row.top / twips, row.width / twips, row.height / twips);
    widget->setEnabled(row.enabled && !listed(disabledAtStart, row.name));
    widget->setVisible(row.visible && !listed(hiddenAtStart, row.name));
    return widget;
}

}  // namespace

int main(int argc, char* argv[])
{
    addizione::bench::FirstFrameApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(text(addizione::ui::windowTitle));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (const auto& menu : addizione::ui::menuTable())
        window.menuBar()->addAction(text(menu.caption));

    // Rows come container first; the first row of a container lies in front.
    const auto rows = addizione::ui::controlTable();
    std::vector<QWidget*> widgets;
    QWidget* focused = nullptr;
    for (const ControlRow& row : rows) {
        QWidget* parent = client;
        if (!row.container.empty()) {
            const auto container = std::ranges::find(rows, row.container, &ControlRow::name);
            parent = widgets[std::size_t(container - rows.begin())];
        }
        widgets.push_back(build(row, parent));
        if (row.name == focusedAtStart)
            focused = widgets.back();
    }
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        if (*widget)
            (*widget)->raise();
    }

    // The outer frame over the whole screen: its margins are known once the
    // platform window exists.
    window.winId();
    const QMargins frame = window.windowHandle()->frameMargins();
    window.setGeometry(QGuiApplication::primaryScreen()->geometry() - frame);
    application.watch(window);
    window.show();
    window.activateWindow();
    focused->setFocus(Qt::OtherFocusReason);
    return QApplication::exec();
}
