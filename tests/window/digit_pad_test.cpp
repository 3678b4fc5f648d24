// SPDX-License-Identifier: GPL-3.0-or-later

// The pad of digit keys, worked with a finger: Qt's touch events on the
// window's QWindow, from which Qt makes its own mouse events, as on a tablet.
// A whole problem in each mode by finger alone; a wrong digit taken back in
// each box, wherever the column rule left the caret; keys that take no focus,
// show their digits in the boxes' face, are large enough for a fingertip,
// inside the window and clear of every control in every state of a problem
// (on a screen narrower than 1024, in one row under the bottom row of
// buttons). No pad unless asked
// for or a touch screen is there. Run at several screen sizes
// (tests/CMakeLists.txt).

#include "app/command_line.h"
#include "tests/support/expected_texts.h"
#include "ui/table/control_table.h"
#include "ui/table/pad_keys.h"
#include "ui/window.h"
#include "control_names.h"
#include "pixels.h"
#include "problem_states.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using addizione::CommandLine;
using addizione::DigitPad;
using addizione::testing::nameOf;
using addizione::testing::WindowDriver;
namespace testing = addizione::testing;
using testing::Language;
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

// A box's text and caret.
QString boxState(const WindowDriver& driver, const QString& box)
{
    return QStringLiteral("%1|%2").arg(driver.text(box)).arg(driver.caret(box));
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
            for (const Language language : {Language::Italian, Language::Portuguese}) {
                const testing::LanguageControls& controls = testing::controlsOf(language);
                QTest::addRow("%s, %s", qUtf8Printable(controls.name), mode)
                    << controls.panelButton << pupil << testing::textsOf(language).rightText;
            }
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

    // A wrong digit tapped in the result box before each key of the sum,
    // and after the last, is taken back: the box's text and caret are those
    // before it, and the rest of the keys still give the sum, whether the
    // column rule moved the caret or not. Then the sum is unwound to the
    // empty box, one digit a tap, through the same states.
    void aWrongDigitOfTheSumIsTakenBack_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        for (const auto& [first, second] :
             {std::pair{9, 5}, {57, 68}, {567, 678}, {999, 100}, {23, 45}, {5, 5}, {50, 50}, {0, 0}})
            QTest::addRow("%d + %d", first, second) << first << second;
    }

    void aWrongDigitOfTheSumIsTakenBack()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        WindowDriver driver(withThePad);
        driver.chooseLanguage();
        driver.computerProblem(first, second);
        const QString keys = driver.keysForSum();
        QStringList states;
        for (qsizetype i = 0; i <= keys.size(); ++i) {
            states << boxState(driver, text3);
            const QChar wrong = i < keys.size() && keys[i] == u'7' ? u'3' : u'7';
            tapKeys(driver, wrong);
            QCOMPARE(driver.text(text3).size(), states.back().indexOf(u'|') + 1);
            tap(driver, takeBack);
            QCOMPARE(boxState(driver, text3), states.back());
            if (i < keys.size())
                tapKeys(driver, keys[i]);
        }
        QCOMPARE(driver.text(text3), QString::number(first + second));
        QVERIFY(driver.enabled(check));
        qInfo("keys %s; text|caret before each key and after the last: %s", qPrintable(keys),
              qPrintable(states.join(u", ")));
        for (qsizetype i = keys.size() - 1; i >= 0; --i) {
            tap(driver, takeBack);
            QCOMPARE(boxState(driver, text3), states[i]);
        }
        tap(driver, takeBack);
        QCOMPARE(boxState(driver, text3), states.front());
        QVERIFY(!driver.enabled(check));
    }

    // The same in the addend boxes, where the digits go in from the left and
    // one digit goes at a time: a wrong digit before each key and after the
    // last, an unwind to the empty box and the addend typed again; then the
    // problem goes on to the praise.
    void aWrongDigitOfAnAddendIsTakenBack_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("57 + 68") << QStringLiteral("57") << QStringLiteral("68");
        QTest::newRow("405 + 9") << QStringLiteral("405") << QStringLiteral("9");
    }

    void aWrongDigitOfAnAddendIsTakenBack()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        WindowDriver driver(withThePad);
        driver.chooseLanguage();
        driver.pupilProblem();
        const auto addend = [this, &driver](const QString& box, const QString& keys) {
            QCOMPARE(driver.focus(), driver.find(box));
            QStringList states;
            for (qsizetype i = 0; i <= keys.size(); ++i) {
                states << boxState(driver, box);
                tapKeys(driver, QStringLiteral("7"));
                tap(driver, takeBack);
                QCOMPARE(boxState(driver, box), states.back());
                if (i < keys.size())
                    tapKeys(driver, keys[i]);
            }
            QCOMPARE(driver.text(box), keys);
            for (qsizetype i = keys.size() - 1; i >= 0; --i) {
                tap(driver, takeBack);
                QCOMPARE(boxState(driver, box), states[i]);
            }
            tapKeys(driver, keys);
            QCOMPARE(driver.text(box), keys);
        };
        addend(text1, first);
        if (QTest::currentTestFailed())
            return;
        tap(driver, text2);
        addend(text2, second);
        if (QTest::currentTestFailed())
            return;
        tap(driver, text3);
        tapKeys(driver, driver.keysForSum());
        tap(driver, check);
        QVERIFY(driver.shown(praise));
    }

    // Digits typed on the keyboard are taken back on the pad just the same;
    // once the box changed another way (Delete on the keyboard), the pad
    // takes back the digit where the box's way of writing put the last one.
    void digitsFromTheKeyboardAndOtherChanges()
    {
        WindowDriver driver(withThePad);
        driver.chooseLanguage();
        driver.computerProblem(57, 68);
        driver.type(QStringLiteral("51"));
        QCOMPARE(boxState(driver, text3), QStringLiteral("15|1"));
        tap(driver, takeBack);
        QCOMPARE(boxState(driver, text3), QStringLiteral("5|0"));

        WindowDriver pupil(withThePad);
        pupil.chooseLanguage();
        pupil.pupilProblem();
        pupil.type(QStringLiteral("123"));
        pupil.key(Qt::Key_Home);
        pupil.key(Qt::Key_Delete);
        QCOMPARE(pupil.text(text1), QStringLiteral("23"));
        tap(pupil, takeBack);
        QCOMPARE(pupil.text(text1), QStringLiteral("2"));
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

    // The digits in the face the boxes show them in, as this system stands
    // for the layout's (not a family named for another system), and as bold.
    void keysShowDigitsInTheBoxesFace()
    {
        WindowDriver driver(withThePad);
        const QFont box = driver.find(text1)->font();
        for (const QChar digit : QStringLiteral("0123456789")) {
            const QFont key = driver.find(digitKey(digit))->font();
            QVERIFY2(
                key.family() == box.family() && QFontInfo(key).family() == QFontInfo(box).family(),
                qPrintable(QStringLiteral("key %1 asks for %2 and is drawn in %3; the boxes in %4 and %5")
                               .arg(digit)
                               .arg(key.family(), QFontInfo(key).family(), box.family(), QFontInfo(box).family())));
            QCOMPARE(key.bold(), box.bold());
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
