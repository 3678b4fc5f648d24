// SPDX-License-Identifier: GPL-3.0-or-later

// The window where Qt runs natively on Wayland under a compositor with a seat:
// sway on a headless output (session/run_in_session.sh --sway), whose
// keyboard is a virtual one that wtype drives. Every key below is typed
// through the compositor, which hands it to the window it gave the keyboard
// focus: a whole problem worked with the keyboard alone, Tab and the arrows to
// move, Space to choose, the digits of the sum by the column rule, Backspace
// and Ctrl+Backspace, Check.
//
// The session keeps one idle wtype running as the seat's keyboard: each run
// of wtype below is a keyboard of its own that comes and goes, and were it
// the only one, the seat would lose its keyboard after each key and Qt a key
// press now and then.

#include "tests/support/italian.h"
#include "control_names.h"
#include "window_test.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace controls = addizione::testing::controls;
namespace italian = addizione::testing::italian;

namespace {

constexpr int waitMs = 5000;

// One key, a keysym's name with the modifiers held (ctrl, shift, ...),
// typed through the compositor.
bool press(const QString& key, const QStringList& modifiers = {})
{
    QStringList arguments;
    for (const QString& modifier : modifiers)
        arguments << QStringLiteral("-M") << modifier;
    arguments << QStringLiteral("-k") << key;
    for (const QString& modifier : modifiers)
        arguments << QStringLiteral("-m") << modifier;
    QProcess wtype;
    wtype.start(QStringLiteral("wtype"), arguments);
    return wtype.waitForFinished(waitMs) && wtype.exitStatus() == QProcess::NormalExit && wtype.exitCode() == 0;
}

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Tab through the compositor, as often as a round of the tab order takes,
// until a control whose name passes 'wanted' has the focus.
bool tabTo(const std::function<bool(const QString&)>& wanted)
{
    for (int tab = 0; tab < 25 && !wanted(focusName()); ++tab) {
        const QWidget* before = QApplication::focusWidget();
        if (!press(QStringLiteral("Tab")))
            return false;
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, waitMs))
            return false;  // the key was lost on its way
    }
    return wanted(focusName());
}

bool tabTo(const QString& name)
{
    return tabTo([&](const QString& focus) { return focus == name; });
}

}  // namespace

class SwayTest : public WindowTest {
    Q_OBJECT

public:
    SwayTest() : WindowTest({.activation = WindowDriver::Activation::NotAwaited, .openedByTheTest = true}) {}

private:
    // The digits of the sum of the two boxes by the column rule, each waited
    // for in the box before the next is typed.
    void typeTheSum()
    {
        int typed = 0;
        for (const QChar digit : driver->keysForSum()) {
            QVERIFY(press(digit));
            ++typed;
            QTRY_COMPARE_WITH_TIMEOUT(driver->text(controls::text3).size(), typed, waitMs);
        }
        QCOMPARE(driver->text(controls::text3).toInt(),
                 driver->text(controls::text1).toInt() + driver->text(controls::text2).toInt());
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void aWholeProblemTypedThroughTheCompositor()
    {
        // The compositor makes the new window active: it has the keyboard
        // (Qt cannot ask a Wayland compositor for it, and waits for it only
        // to be shown).
        openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(driver->window()->isActiveWindow(), waitMs);
        const QWindow* native = driver->window()->windowHandle();
        qInfo("sway gave the window %dx%d, frame margins %d %d %d %d (left, top, right, bottom)", native->width(),
              native->height(), native->frameMargins().left(), native->frameMargins().top(),
              native->frameMargins().right(), native->frameMargins().bottom());
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), controls::clean, waitMs);

        // Italian from the language panel.
        QVERIFY(tabTo(QStringLiteral("cmdItaliano")));
        QVERIFY(press(QStringLiteral("space")));
        QTRY_VERIFY_WITH_TIMEOUT(!driver->shown(QStringLiteral("Frame3")), waitMs);

        // The computer's numbers: Down to its option, Space to choose it.
        QVERIFY(tabTo(QStringLiteral("sceltamia")));
        QVERIFY(press(QStringLiteral("Down")));
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), QStringLiteral("computer"), waitMs);
        QVERIFY(press(QStringLiteral("space")));
        QTRY_VERIFY_WITH_TIMEOUT(driver->selected(QStringLiteral("computer")), waitMs);

        // A range: Space draws the two numbers and opens the result box.
        QVERIFY(tabTo([](const QString& focus) { return focus.startsWith(QLatin1String("Option")); }));
        QVERIFY(press(QStringLiteral("space")));
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), controls::text3, waitMs);
        QVERIFY(driver->text(controls::text1).toInt() > 0);
        QCOMPARE(driver->caption(controls::resultPrompt), italian::writeResult);

        // The sum by the column rule; the caret stays in front of it, where
        // Backspace removes nothing.
        typeTheSum();
        if (QTest::currentTestFailed())
            return;
        const QString sum = driver->text(controls::text3);
        QTRY_VERIFY_WITH_TIMEOUT(driver->enabled(controls::check), waitMs);
        QCOMPARE(driver->caption(controls::resultPrompt), italian::nowCheck);
        QVERIFY(press(QStringLiteral("BackSpace")));
        // End moves the caret behind the digits, where Ctrl+Backspace takes a
        // digit away and the change that follows empties the box.
        QVERIFY(press(QStringLiteral("End")));
        QTRY_COMPARE_WITH_TIMEOUT(driver->caret(controls::text3), sum.size(), waitMs);
        QCOMPARE(driver->text(controls::text3), sum);
        QVERIFY(press(QStringLiteral("BackSpace"), {QStringLiteral("ctrl")}));
        QTRY_COMPARE_WITH_TIMEOUT(driver->text(controls::text3), QString(), waitMs);
        QCOMPARE(driver->caption(controls::resultPrompt), italian::writeResult);
        QVERIFY(!driver->enabled(controls::check));

        // The sum again, and Check.
        typeTheSum();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(tabTo(controls::check));
        QVERIFY(press(QStringLiteral("space")));
        QTRY_COMPARE_WITH_TIMEOUT(driver->caption(controls::questions), italian::questionsOne, waitMs);
        QCOMPARE(driver->caption(controls::errors), italian::errorsZero);
        QCOMPARE(driver->caption(controls::praise),
                 QStringLiteral("L'operazione era giusta: %1 + %2 = %3")
                     .arg(driver->text(controls::text1), driver->text(controls::text2), sum));
    }
};

QTEST_MAIN(SwayTest)
#include "sway_test.moc"
