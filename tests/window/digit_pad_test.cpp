// SPDX-License-Identifier: GPL-3.0-or-later

// The pad of digit keys, worked with a finger: Qt's touch events on the
// window's QWindow, from which Qt makes its own mouse events, as on a tablet.
// A whole problem in each mode by finger alone; the take-back key against
// the keyboard's key in each box, and a wrong digit of the sum taken back;
// keys that take no focus, large enough for a fingertip, inside the window and
// clear of every control in every state of a problem (on a screen narrower
// than 1024, in one row under the bottom row of buttons). No pad unless asked
// for or a touch screen is there. Run at several screen sizes
// (tests/CMakeLists.txt).

#include "app/command_line.h"
#include "ui/control_table.h"
#include "ui/digit_pad/pad_keys.h"
#include "ui/window.h"
#include "control_names.h"
#include "pixels.h"
#include "problem_states.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using addizione::CommandLine;
using addizione::DigitPad;
using addizione::testing::nameOf;
using addizione::testing::WindowDriver;
namespace testing = addizione::testing;
namespace ui = addizione::ui;
using namespace testing::controls;

namespace {

const QString digitPad = nameOf(ui::digitPadName);
const QString takeBack = QStringLiteral("takeBackKey");
QString digitKey(QChar digit) { return QStringLiteral("digitKey") + digit; }

const CommandLine withThePad{.digitPad = DigitPad::Shown};

QWidget* clientOf(const WindowDriver& driver) { return static_cast<QMainWindow*>(driver.window())->centralWidget(); }

QRect inClient(const WindowDriver& driver, const QWidget* widget)
{
    return {widget->mapTo(clientOf(driver), QPoint(0, 0)), widget->size()};
}

// What the pupil sees of every control but the clock, and where the focus and
// the caret are: two windows that show the same give the same.
QStringList screenOf(const WindowDriver& driver)
{
    QStringList screen;
    for (const ui::ControlRow& row : ui::controlTable()) {
        if (row.kind == ui::Kind::Timer || row.name == timeLabel.toStdString())
            continue;
        const QString name = nameOf(row.name);
        QWidget* widget = driver.find(name);
        QString text;
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            text = QStringLiteral("%1|caret %2").arg(box->text()).arg(box->cursorPosition());
        else if (row.kind != ui::Kind::PictureBox)
            text = driver.caption(name);
        screen << QStringLiteral("%1: %2%3 \"%4\"")
                      .arg(name, widget->isVisible() ? u"shown" : u"hidden", widget->isEnabled() ? u"" : u", locked",
                           text);
    }
    screen << QStringLiteral("focus: %1").arg(driver.focusName());
    return screen;
}

}  // namespace

class DigitPadTest : public QObject {
    Q_OBJECT

    // Registered by the first test that needs it; the tests before it run
    // where Qt knows no touch screen. Qt leaves the device to its maker, and a
    // device going unregisters itself.
    std::unique_ptr<QPointingDevice> touchScreen_;
    QPointingDevice* touchScreen()
    {
        if (!touchScreen_)
            touchScreen_.reset(QTest::createTouchDevice());
        return touchScreen_.get();
    }

    void tap(WindowDriver& driver, const QString& name) { driver.tap(name, touchScreen()); }

    // Each key on the pad by finger; the focus and the box's caret stay where
    // the window's own rules put them, never on the key.
    void tapKeys(WindowDriver& driver, const QString& keys)
    {
        for (const QChar key : keys) {
            QWidget* focus = driver.focus();
            tap(driver, digitKey(key));
            QVERIFY2(driver.focus() == focus || !focus->isEnabled(),
                     qPrintable(QStringLiteral("after %1 the focus is on %2").arg(key).arg(driver.focusName())));
        }
    }

private slots:
    void initTestCase()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        qInfo("screen %dx%d", screen.width(), screen.height());
    }

    void noPadUnlessAskedForOrATouchScreen()
    {
        QVERIFY(!ui::touchScreenPresent());
        for (const DigitPad asked : {DigitPad::IfTouchScreen, DigitPad::Hidden}) {
            WindowDriver driver({.digitPad = asked});
            QVERIFY(!driver.window()->findChild<QWidget*>(digitPad));
        }
        WindowDriver asked(withThePad);
        QVERIFY(asked.shown(digitPad));
    }

    // An on-screen keyboard opens on its digits in every number box.
    void numberBoxesAskForDigits()
    {
        WindowDriver driver;
        for (const QString& box : {text1, text2, text3}) {
            QCOMPARE(driver.find(box)->inputMethodHints(), Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
            QCOMPARE(driver.find(box)->inputMethodQuery(Qt::ImHints).toInt(),
                     int(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText));
        }
    }

    // From here on Qt knows a touch screen, registered before the window is built.
    void aTouchScreenShowsThePadUnlessRefused()
    {
        touchScreen();
        QVERIFY(ui::touchScreenPresent());
        {
            WindowDriver driver;
            QVERIFY(driver.shown(digitPad));
        }
        WindowDriver refused({.digitPad = DigitPad::Hidden});
        QVERIFY(!refused.window()->findChild<QWidget*>(digitPad));
    }

    void aWholeProblemByFingerAlone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pupilChooses");
        QTest::addColumn<QString>("rightText");
        for (const bool pupil : {false, true}) {
            const char* mode = pupil ? "pupil's addends" : "computer's numbers";
            QTest::addRow("Italiano, %s", mode)
                << QStringLiteral("cmdItaliano") << pupil << QStringLiteral("L'operazione era giusta: ");
            QTest::addRow("Português, %s", mode)
                << QStringLiteral("cmdPortuguese") << pupil << QStringLiteral("A operação estava correcta: ");
        }
    }

    void aWholeProblemByFingerAlone()
    {
        QFETCH(QString, language);
        QFETCH(bool, pupilChooses);
        QFETCH(QString, rightText);
        WindowDriver driver(withThePad);
        tap(driver, language);
        if (pupilChooses) {
            tap(driver, QStringLiteral("sceltamia"));
            QCOMPARE(driver.focus(), driver.find(text1));
            tapKeys(driver, QStringLiteral("57"));
            QCOMPARE(driver.text(text1), QStringLiteral("57"));
            tap(driver, text2);
            QCOMPARE(driver.focus(), driver.find(text2));
            tapKeys(driver, QStringLiteral("68"));
            QCOMPARE(driver.text(text2), QStringLiteral("68"));
            tap(driver, text3);
        } else {
            tap(driver, QStringLiteral("computer"));
            tap(driver, QStringLiteral("Option3"));
        }
        QCOMPARE(driver.focus(), driver.find(text3));
        const QString sum = QString::number(driver.text(text1).toInt() + driver.text(text2).toInt());
        tapKeys(driver, driver.keysForSum());
        QCOMPARE(driver.text(text3), sum);
        tap(driver, check);
        QVERIFY(driver.shown(praise));
        QCOMPARE(driver.caption(praise), rightText + driver.text(text1) + QStringLiteral(" + ") + driver.text(text2) +
                                             QStringLiteral(" = ") + sum);
    }

    // The take-back key does what the keyboard's key of the pad's table does
    // in each box, Backspace in an addend box and Delete in the result box:
    // the same screen after it, and after a digit typed next.
    void takeBackIsTheKeyboardsKey_data()
    {
        QTest::addColumn<testing::ProblemSteps>("steps");
        QTest::addColumn<Qt::Key>("keyboardKey");
        const auto pupil = [](const QString& first, const QString& second) {
            return [first, second](WindowDriver& driver) {
                driver.chooseLanguage();
                driver.pupilProblem();
                driver.type(first);
                if (second.isEmpty())
                    return;
                driver.click(text2);
                driver.type(second);
            };
        };
        const auto computer = [](int first, int second, const QString& keys) {
            return [first, second, keys](WindowDriver& driver) {
                driver.chooseLanguage();
                driver.computerProblem(first, second);
                driver.type(keys);
            };
        };
        QTest::newRow("Text1 holding 57")
            << testing::ProblemSteps(pupil(QStringLiteral("57"), {})) << Qt::Key_Backspace;
        QTest::newRow("Text1 empty") << testing::ProblemSteps(pupil({}, {})) << Qt::Key_Backspace;
        QTest::newRow("Text2 holding 68")
            << testing::ProblemSteps(pupil(QStringLiteral("57"), QStringLiteral("68"))) << Qt::Key_Backspace;
        QTest::newRow("Text3, caret in front of 8")
            << testing::ProblemSteps(computer(23, 45, QStringLiteral("8"))) << Qt::Key_Delete;
        QTest::newRow("Text3, caret in front of 68")
            << testing::ProblemSteps(computer(23, 45, QStringLiteral("86"))) << Qt::Key_Delete;
        QTest::newRow("Text3, caret after the 1 of 14")
            << testing::ProblemSteps(computer(9, 5, QStringLiteral("1"))) << Qt::Key_Delete;
        QTest::newRow("Text3 empty") << testing::ProblemSteps(computer(9, 5, {})) << Qt::Key_Delete;
    }

    void takeBackIsTheKeyboardsKey()
    {
        QFETCH(testing::ProblemSteps, steps);
        QFETCH(Qt::Key, keyboardKey);
        // The screen before, after the take-back, and after a 4 next.
        const auto screens = [&steps](const std::function<void(WindowDriver&)>& takeBack,
                                      const std::function<void(WindowDriver&)>& four) {
            WindowDriver driver(withThePad);
            steps(driver);
            QList<QStringList> seen{screenOf(driver)};
            takeBack(driver);
            seen << screenOf(driver);
            four(driver);
            return seen << screenOf(driver);
        };
        const QList<QStringList> typed = screens([keyboardKey](WindowDriver& driver) { driver.key(keyboardKey); },
                                                 [](WindowDriver& driver) { driver.type(QStringLiteral("4")); });
        const QList<QStringList> tapped =
            screens([this](WindowDriver& driver) { tap(driver, takeBack); },
                    [this](WindowDriver& driver) { tapKeys(driver, QStringLiteral("4")); });
        QVERIFY(!typed.front().contains(QStringLiteral("focus: ")));
        QCOMPARE(tapped, typed);
    }

    // A wrong digit tapped in the result box is taken back on the pad, and
    // the pupil goes on from the digits before it: 23 + 45, the units 8, a
    // wrong 7 for the tens, taken back, then the right 6.
    void aWrongDigitOfTheSumIsTakenBack()
    {
        WindowDriver driver(withThePad);
        driver.chooseLanguage();
        driver.computerProblem(23, 45);
        tapKeys(driver, QStringLiteral("87"));
        QCOMPARE(driver.text(text3), QStringLiteral("78"));
        tap(driver, takeBack);
        QCOMPARE(driver.text(text3), QStringLiteral("8"));
        QVERIFY(driver.enabled(check));
        tapKeys(driver, QStringLiteral("6"));
        QCOMPARE(driver.text(text3), QStringLiteral("68"));
        tap(driver, check);
        QVERIFY(driver.shown(praise));
    }

    // With no box focused, as when the window opens, a key does nothing.
    void withNoBoxFocusedAKeyDoesNothing()
    {
        WindowDriver driver(withThePad);
        driver.chooseLanguage();
        const QStringList before = screenOf(driver);
        tapKeys(driver, QStringLiteral("7"));
        tap(driver, takeBack);
        QCOMPARE(screenOf(driver), before);
    }

    void keysAreLargeInsideTheWindowAndClearOfEveryControl_data() { testing::addEveryStateInEveryLanguage(); }

    void keysAreLargeInsideTheWindowAndClearOfEveryControl()
    {
        QFETCH(testing::ProblemSteps, steps);
        WindowDriver driver(withThePad);
        steps(driver);
        QWidget* client = clientOf(driver);
        QWidget* pad = driver.find(digitPad);
        QVERIFY(pad->isVisible());
        for (const ui::PadKeyRow& row : ui::digitPadTable()) {
            QWidget* key = driver.find(nameOf(row.name));
            QVERIFY(key->isVisible());
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            QVERIFY2(key->width() >= 48 && key->height() >= 48, row.name.data());
            QVERIFY2(client->rect().contains(inClient(driver, key)), row.name.data());
        }

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const bool roomy = screen.width() >= 1024 && screen.height() >= 768;
        QStringList covered;
        for (QWidget* control : client->findChildren<QWidget*>()) {
            if (control == pad || pad->isAncestorOf(control) || !control->isVisible())
                continue;
            for (QWidget* key : pad->findChildren<QWidget*>()) {
                if (inClient(driver, key).intersects(inClient(driver, control))) {
                    covered << control->objectName();
                    break;
                }
            }
        }
        if (QTest::currentDataTag() == QByteArray("start") || !covered.isEmpty()) {
            const QRect area = inClient(driver, pad);
            qInfo("client %dx%d, pad %dx%d+%d+%d, keys %d px; covers: %s", client->width(), client->height(),
                  area.width(), area.height(), area.x(), area.y(), driver.find(takeBack)->height(),
                  covered.isEmpty() ? "nothing" : qPrintable(covered.join(u", ")));
        }
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u", ")));
        if (roomy)
            return;
        // Too narrow for the block: the keys at their smallest in one row,
        // under the bottom row of buttons.
        int buttonsBottom = 0;
        for (const QString& button : {clean, check, execute, QStringLiteral("Azzera")})
            buttonsBottom = std::max(buttonsBottom, inClient(driver, driver.find(button)).bottom());
        for (const ui::PadKeyRow& row : ui::digitPadTable()) {
            const QRect key = inClient(driver, driver.find(nameOf(row.name)));
            QVERIFY2(key.width() == 48 && key.height() == 48, row.name.data());
            QCOMPARE(key.top(), inClient(driver, pad).top());
            QVERIFY2(key.top() > buttonsBottom, row.name.data());
        }
    }

    // Black on white, whatever palette and style the desktop hands Qt.
    void keysStandOutOnLightAndDarkDesktops()
    {
        const QPalette desktop = QApplication::palette();
        const QString style = QApplication::style()->name();
        const auto restore = qScopeGuard([&desktop, &style] {
            QApplication::setStyle(style);
            QApplication::setPalette(desktop);
        });
        for (const bool dark : {false, true}) {
            if (dark) {
                QApplication::setStyle(QStringLiteral("Windows"));
                QApplication::setPalette(QPalette(QColor(0x32, 0x32, 0x32)));
            }
            WindowDriver driver(withThePad);
            const QImage grab = driver.window()->grab().toImage();
            for (const ui::PadKeyRow& row : ui::digitPadTable()) {
                QWidget* key = driver.find(nameOf(row.name));
                const testing::Pixels pixels = testing::visiblePixels(grab, driver.window(), key, 4);
                const QRgb fill = pixels.commonest();
                double ink = 1;
                for (auto colour = pixels.counts.cbegin(); colour != pixels.counts.cend(); ++colour)
                    ink = std::max(ink, testing::contrastRatio(colour.key(), fill));
                QVERIFY2(ink >= 7, qPrintable(QStringLiteral("%1 on a %2 desktop: %3:1")
                                                  .arg(nameOf(row.name), dark ? u"dark" : u"light")
                                                  .arg(ink, 0, 'f', 1)));
            }
        }
    }

    // Digits by their caption; the take-back key and the pad by a description
    // in the pupil's language.
    void namedInThePupilsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("takeBackName");
        QTest::addColumn<QString>("padName");
        QTest::newRow("Italiano") << QStringLiteral("cmdItaliano") << QStringLiteral("Togli una cifra")
                                  << QStringLiteral("Tastierino numerico");
        QTest::newRow("Français") << QStringLiteral("CmdFrançais") << QStringLiteral("Enlève un chiffre")
                                  << QStringLiteral("Pavé numérique");
        QTest::newRow("English") << QStringLiteral("CmdEnglish") << QStringLiteral("Take back a digit")
                                 << QStringLiteral("Digit pad");
    }

    void namedInThePupilsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, takeBackName);
        QFETCH(QString, padName);
        WindowDriver driver(withThePad);
        driver.chooseLanguage(language);
        const auto name = [&driver](const QString& control) {
            return QAccessible::queryAccessibleInterface(driver.find(control))->text(QAccessible::Name);
        };
        QCOMPARE(name(takeBack), takeBackName);
        QCOMPARE(name(digitPad), padName);
        for (const QChar digit : QStringLiteral("0123456789"))
            QCOMPARE(name(digitKey(digit)), QString(digit));
    }
};

QTEST_MAIN(DigitPadTest)
#include "digit_pad_test.moc"
