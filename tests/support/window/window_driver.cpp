// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_driver.h"

#include "tests/support/sum_keys.h"
#include "ui/table/control_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace addizione::testing {

WindowDriver::WindowDriver(const CommandLine& commandLine, Activation activation) : program_(commandLine)
{
    program_.start();
    if (activation == Activation::Awaited && !QTest::qWaitForWindowActive(window()))
        qFatal("the window did not become active");
    if (!QTest::qWaitForWindowExposed(window()))
        qFatal("the window was not shown");
}

QPoint WindowDriver::pointToHit(QWidget* control) const
{
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton style;
        style.initFrom(option);
        return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
    }
    return control->rect().center();
}

void WindowDriver::click(const QString& name)
{
    QWidget* widget = find(name);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointToHit(widget));
}

void WindowDriver::tap(const QString& name, QPointingDevice* touchScreen)
{
    QWidget* widget = find(name);
    QWindow* handle = window()->windowHandle();
    const QPoint point = widget->mapTo(window(), pointToHit(widget));
    QTest::touchEvent(handle, touchScreen).press(0, point, handle);
    QTest::touchEvent(handle, touchScreen).release(0, point, handle);
}

void WindowDriver::clickMenu(const QString& name)
{
    QMenuBar* bar = static_cast<QMainWindow*>(window())->menuBar();
    QAction* item = find<QAction>(name);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(item).center());
}

QStringList WindowDriver::contextMenu(const QString& name)
{
    QWidget* widget = find(name);
    QTest::mouseClick(window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(window(), pointToHit(widget)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    menu->close();
    return entries;
}

QWidget* WindowDriver::focus() const { return QApplication::focusWidget(); }

QString WindowDriver::focusName() const { return focus() ? focus()->objectName() : QString(); }

void WindowDriver::tick()
{
    if (!QMetaObject::invokeMethod(find<QTimer>(QStringLiteral("Timer1")), "timeout"))
        qFatal("the clock did not tick");
}

// With no control focused, the platform gives keys to the window itself.
void WindowDriver::type(const QString& keys)
{
    for (const QChar c : keys)
        QTest::keyClick(focus() ? focus() : window(), c.toLatin1());
}

void WindowDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(focus() ? focus() : window(), key, modifiers);
}

bool WindowDriver::tabTo(const QString& name)
{
    QWidget* target = find(name);
    for (std::size_t tab = 0; tab <= ui::tabOrder().size() && focus() != target; ++tab)
        key(Qt::Key_Tab);
    return focus() == target;
}

QString WindowDriver::caption(const QString& name) const
{
    QWidget* widget = find(name);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    qFatal("%s has no caption", qPrintable(name));
}

void WindowDriver::computerProblem(int first, int second)
{
    click(QStringLiteral("computer"));
    click(QStringLiteral("Option4"));
    // Placing the addends by code runs the boxes' change handlers, which do
    // nothing in computer mode: the screen is what a draw of these would give.
    find<QLineEdit>(QStringLiteral("Text1"))->setText(QString::number(first));
    find<QLineEdit>(QStringLiteral("Text2"))->setText(QString::number(second));
}

void WindowDriver::pupilProblem(const QString& first, const QString& second)
{
    click(QStringLiteral("sceltamia"));
    if (first.isEmpty())
        return;
    type(first);
    click(QStringLiteral("Text2"));
    type(second);
    click(QStringLiteral("Text3"));
}

QString WindowDriver::keysForSum() const
{
    return testing::keysForSum(text(QStringLiteral("Text1")), text(QStringLiteral("Text2")));
}

void WindowDriver::pasteThroughMenu(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // Named as Qt names it in the pupil's language.
        if (action->text().startsWith(QLineEdit::tr("&Paste")) && action->isEnabled())
            action->trigger();
    }
}

void WindowDriver::sendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void WindowDriver::commitFromInputMethod(QLineEdit* box, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

void WindowDriver::dropOn(QLineEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint middle = box->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

}  // namespace addizione::testing
