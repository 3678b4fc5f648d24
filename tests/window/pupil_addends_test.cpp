// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's own problems: the three boxes open one after the other, led by
// the prompts and the arrow markers; the addend boxes take digits only, five at
// most; a click in the next box sends an unusable addend back to be retyped.
// All in Italian unless a row says otherwise.

#include "tests/support/italian.h"
#include "window_test.h"

#include <QTest>

#include <memory>

#include <algorithm>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace italian = addizione::testing::italian;

namespace {

// Italian, then the pupil's mode: the focus is in the first addend box.
void startPupilMode(WindowDriver& driver)
{
    driver.chooseLanguage();
    driver.pupilProblem();
}

// A step "@name" clicks that control; any other step types its keys.
void play(WindowDriver& driver, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith(u'@'))
            driver.click(step.mid(1));
        else
            driver.type(step);
    }
}

// Text that enters without a key press.
void pasteInto(WindowDriver& driver, const QString& box, const QString& text)
{
    WindowDriver::pasteThroughMenu(driver.find<QLineEdit>(box), text);
}

bool markerShown(const WindowDriver& driver, int row) { return driver.shown(QStringLiteral("Picture1(%1)").arg(row)); }

}  // namespace

class PupilAddendsTest : public WindowTest {
    Q_OBJECT

private slots:
    void guidedFlowFromTheFirstAddendToThePraise()
    {
        startPupilMode(*driver);
        QCOMPARE(driver->caption("primoaddendo"), italian::writeFirst);
        QVERIFY(markerShown(*driver, 0));
        QVERIFY(!markerShown(*driver, 1));
        QVERIFY(!markerShown(*driver, 2));
        QCOMPARE(driver->focus(), driver->find("Text1"));
        for (const char* box : {"Text2", "Text3"}) {
            QVERIFY(driver->shown(box));
            QVERIFY(!driver->enabled(box));
        }
        QVERIFY(!driver->shown("Frame3"));
        QVERIFY(!driver->shown("Frame1"));
        QVERIFY(driver->enabled("pulisci"));

        driver->type("5");
        QCOMPARE(driver->caption("primoaddendo"), QString());
        QCOMPARE(driver->caption("secondoaddendo"), italian::writeSecond);
        QVERIFY(driver->enabled("Text2"));
        QVERIFY(markerShown(*driver, 1));
        driver->type("7");
        QCOMPARE(driver->text("Text1"), QStringLiteral("57"));
        QCOMPARE(driver->focus(), driver->find("Text1"));

        driver->click("Text2");
        QVERIFY(!driver->enabled("Text1"));
        QCOMPARE(driver->focus(), driver->find("Text2"));
        QVERIFY(!driver->shown("risultato"));
        driver->type("6");
        QVERIFY(markerShown(*driver, 2));
        QVERIFY(driver->shown("risultato"));
        QCOMPARE(driver->caption("risultato"), italian::writeResult);
        QCOMPARE(driver->caption("secondoaddendo"), QString());
        QVERIFY(driver->enabled("Text3"));
        driver->type("8");
        QCOMPARE(driver->text("Text2"), QStringLiteral("68"));

        driver->click("Text3");
        QVERIFY(!driver->enabled("Text2"));
        QCOMPARE(driver->focus(), driver->find("Text3"));
        driver->type("512");
        QCOMPARE(driver->text("Text3"), QStringLiteral("125"));
        QCOMPARE(driver->caption("risultato"), italian::nowCheck);

        driver->click("controlla");
        QVERIFY(driver->shown("messGiusto"));
        QCOMPARE(driver->caption("messGiusto"), QStringLiteral("L'operazione era giusta: 57 + 68 = 125"));
        QCOMPARE(driver->caption("domande"), italian::questionsOne);
        for (int row = 0; row < 3; ++row)
            QVERIFY(markerShown(*driver, row));
    }

    // ownPrompt is the prompt beside the box typed in; nextPrompt the one that
    // leads on (Text1: the second prompt; Text2: the result prompt), nextOpen
    // whether the next box is unlocked with its marker shown.
    void keysInAnAddendBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boxOpen");
        QTest::addColumn<QString>("ownPrompt");
        QTest::addColumn<QString>("nextPrompt");
        QTest::addColumn<bool>("nextOpen");

        const QString none;
        const QString blank = QStringLiteral(" ");
        // clang-format off
        QTest::newRow("Text1 digits") << "Text1" << "123" << "123" << true << none << italian::writeSecond << true;
        QTest::newRow("Text1 letter after digits") << "Text1" << "123a" << none << true << italian::writeFirst << none << true;
        QTest::newRow("Text1 letter first") << "Text1" << "a" << none << true << italian::writeFirst << none << false;
        QTest::newRow("Text1 Backspace") << "Text1" << "12\b" << none << true << italian::writeFirst << none << true;
        QTest::newRow("Text1 comma") << "Text1" << "12," << none << true << italian::writeFirst << none << true;
        QTest::newRow("Text1 full stop") << "Text1" << "12." << none << true << italian::writeFirst << none << true;
        // clang-format on
        // Nothing to take back: no change, the prompts stay as the mode left them.
        // clang-format off
        QTest::newRow("Text1 Backspace when empty") << "Text1" << "\b" << none << true << italian::writeFirst << blank << false;
        QTest::newRow("Text1 comma when empty") << "Text1" << "," << none << true << italian::writeFirst << blank << false;
        QTest::newRow("Text1 full stop when empty") << "Text1" << "." << none << true << italian::writeFirst << blank << false;
        QTest::newRow("Text1 fifth digit locks") << "Text1" << "12345" << "12345" << false << none << italian::writeSecond << true;
        QTest::newRow("Text1 fifth not a digit") << "Text1" << "1234a" << none << true << italian::writeFirst << none << true;
        // clang-format on

        // clang-format off
        QTest::newRow("Text2 digits") << "Text2" << "68" << "68" << true << none << italian::writeResult << true;
        QTest::newRow("Text2 letter after digits") << "Text2" << "68x" << none << true << italian::writeSecond << none << true;
        QTest::newRow("Text2 letter first") << "Text2" << "x" << none << true << italian::writeSecond << none << false;
        QTest::newRow("Text2 Backspace") << "Text2" << "68\b" << none << true << italian::writeSecond << none << true;
        QTest::newRow("Text2 comma") << "Text2" << "68," << none << true << italian::writeSecond << none << true;
        QTest::newRow("Text2 full stop") << "Text2" << "68." << none << true << italian::writeSecond << none << true;
        QTest::newRow("Text2 Backspace when empty") << "Text2" << "\b" << none << true << italian::writeSecond << none << false;
        QTest::newRow("Text2 fifth digit locks") << "Text2" << "12345" << "12345" << false << none << italian::writeResult << true;
        // clang-format on
        // Locked before the key is judged; the result box, opened by the
        // earlier digits, still takes a sum.
        // clang-format off
        QTest::newRow("Text2 fifth not a digit") << "Text2" << "1234x" << none << false << italian::writeSecond << none << true;
        // clang-format on
    }

    void keysInAnAddendBox()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, boxOpen);
        QFETCH(QString, ownPrompt);
        QFETCH(QString, nextPrompt);
        QFETCH(bool, nextOpen);

        startPupilMode(*driver);
        const bool first = box == QLatin1String("Text1");
        if (!first)
            play(*driver, {"5", "@Text2"});
        driver->type(keys);

        QCOMPARE(driver->text(box), text);
        QCOMPARE(driver->enabled(box), boxOpen);
        QCOMPARE(driver->caption(first ? "primoaddendo" : "secondoaddendo"), ownPrompt);
        QCOMPARE(driver->caption(first ? "secondoaddendo" : "risultato"), nextPrompt);
        const QString next = first ? QStringLiteral("Text2") : QStringLiteral("Text3");
        QCOMPARE(driver->enabled(next), nextOpen);
        QCOMPARE(markerShown(*driver, first ? 1 : 2), nextOpen);
        if (!first)
            QVERIFY(!driver->enabled("Text1"));
    }

    // Ctrl+H and Ctrl+Backspace are Backspace too, as QTest and as X send
    // them: the box empties, its prompt comes back, and the addend last
    // accepted (123) still passes the click in the next box.
    void backspaceChordsInAnAddendBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");  // the key's text; none: as QTest sends it
        for (const char* box : {"Text1", "Text2"}) {
            QTest::addRow("%s Ctrl+H", box) << box << Qt::Key_H << QString();
            QTest::addRow("%s Ctrl+H as X sends it", box) << box << Qt::Key_H << QStringLiteral("\b");
            QTest::addRow("%s Ctrl+Backspace", box) << box << Qt::Key_Backspace << QString();
            QTest::addRow("%s Ctrl+Backspace as X sends it", box) << box << Qt::Key_Backspace << QStringLiteral("\b");
        }
    }

    void backspaceChordsInAnAddendBox()
    {
        QFETCH(QString, box);
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        startPupilMode(*driver);
        const bool first = box == QLatin1String("Text1");
        if (!first)
            play(*driver, {"5", "@Text2"});
        driver->type(QStringLiteral("123"));
        if (text.isNull())
            driver->key(key, Qt::ControlModifier);
        else
            WindowDriver::sendKey(driver->focus(), key, text, Qt::ControlModifier);
        QCOMPARE(driver->text(box), QString());
        QVERIFY(driver->enabled(box));
        QCOMPARE(driver->caption(first ? "primoaddendo" : "secondoaddendo"),
                 first ? italian::writeFirst : italian::writeSecond);
        QCOMPARE(driver->caption(first ? "secondoaddendo" : "risultato"), QString());

        const QString next = first ? QStringLiteral("Text2") : QStringLiteral("Text3");
        driver->click(next);
        QVERIFY(driver->enabled(next));
        QCOMPARE(driver->focus(), driver->find(next));
    }

    // From the computer's option, Up selects the pupil's as a click does: the
    // first box takes the focus and the digits typed next.
    void anArrowKeyChoosesThePupilsMode()
    {
        driver->chooseLanguage();
        driver->click(QStringLiteral("computer"));
        QCOMPARE(driver->focus(), driver->find("computer"));
        driver->key(Qt::Key_Up);
        QVERIFY(driver->selected("sceltamia"));
        QCOMPARE(driver->focus(), driver->find("Text1"));
        driver->type(QStringLiteral("42"));
        QCOMPARE(driver->text("Text1"), QStringLiteral("42"));
        QCOMPARE(driver->caption("secondoaddendo"), italian::writeSecond);

        // Back to the computer's option: its handler leaves the focus alone,
        // and the option chosen takes it.
        QVERIFY(driver->tabTo("sceltamia"));
        driver->key(Qt::Key_Down);
        QVERIFY(driver->selected("computer"));
        QCOMPARE(driver->focus(), driver->find("computer"));
    }

    // A click in Text2 checks the first addend as last accepted: a value of 0
    // or two full stops send the pupil back to an emptied Text1.
    void firstAddendCheckedByAClickInText2_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("pasted");  // entered after the keys, without a key press
        QTest::addColumn<bool>("sentBack");
        QTest::addColumn<QString>("firstPrompt");
        QTest::addColumn<QString>("secondPrompt");

        const QString none;
        QTest::newRow("12") << "12" << none << false << none << italian::writeSecond;
        QTest::newRow("0") << "0" << none << true << none << italian::writeSecond;
        QTest::newRow("00") << "00" << none << true << none << italian::writeSecond;
        // Emptied by a code that is not a digit: the first prompt comes back.
        QTest::newRow("0 then Enter") << "0\r" << none << true << italian::writeFirst << none;
        // The letter empties the box; the saved 123 still passes.
        // clang-format off
        QTest::newRow("123 then a letter") << "123a" << none << false << italian::writeFirst << none;
        QTest::newRow("one full stop pasted") << "1" << "2.5" << false << none << italian::writeSecond;
        QTest::newRow("two full stops pasted") << "1" << "2.3.4" << true << italian::writeFirst << italian::writeSecond;
        // clang-format on
    }

    void firstAddendCheckedByAClickInText2()
    {
        QFETCH(QString, keys);
        QFETCH(QString, pasted);
        QFETCH(bool, sentBack);
        QFETCH(QString, firstPrompt);
        QFETCH(QString, secondPrompt);

        startPupilMode(*driver);
        driver->type(keys);
        if (!pasted.isEmpty())
            pasteInto(*driver, "Text1", pasted);
        const QString typed = driver->text("Text1");
        driver->click("Text2");

        QCOMPARE(driver->text("Text1"), sentBack ? QString() : typed);
        QCOMPARE(driver->enabled("Text1"), sentBack);
        QCOMPARE(driver->enabled("Text2"), !sentBack);
        QCOMPARE(driver->focus(), driver->find(sentBack ? "Text1" : "Text2"));
        QCOMPARE(driver->caption("primoaddendo"), firstPrompt);
        QCOMPARE(driver->caption("secondoaddendo"), secondPrompt);
        QVERIFY(markerShown(*driver, 1));
        QVERIFY(!driver->enabled("Text3"));
    }

    // A click in Text3 checks the second addend the same way; a usable one
    // leaves the result box emptied and focused with the result prompt.
    void secondAddendCheckedByAClickInText3_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("sentBack");

        const QString none;
        // clang-format off
        QTest::newRow("68") << "68" << none << false;
        QTest::newRow("0") << "0" << none << true;
        QTest::newRow("00") << "00" << none << true;
        QTest::newRow("one full stop pasted") << "1" << "2.5" << false;
        QTest::newRow("two full stops pasted") << "1" << "2.3.4" << true;
        // clang-format on
    }

    void secondAddendCheckedByAClickInText3()
    {
        QFETCH(QString, keys);
        QFETCH(QString, pasted);
        QFETCH(bool, sentBack);

        startPupilMode(*driver);
        play(*driver, {"57", "@Text2", keys});
        if (!pasted.isEmpty())
            pasteInto(*driver, "Text2", pasted);
        const QString typed = driver->text("Text2");
        driver->click("Text3");

        QCOMPARE(driver->text("Text1"), QStringLiteral("57"));
        QVERIFY(!driver->enabled("Text1"));
        QCOMPARE(driver->text("Text2"), sentBack ? QString() : typed);
        QCOMPARE(driver->enabled("Text2"), sentBack);
        QCOMPARE(driver->text("Text3"), QString());
        QCOMPARE(driver->enabled("Text3"), !sentBack);
        QCOMPARE(driver->focus(), driver->find(sentBack ? "Text2" : "Text3"));
        QCOMPARE(driver->caption("secondoaddendo"), sentBack ? italian::writeSecond : QString());
        QCOMPARE(driver->caption("risultato"), sentBack ? QString() : italian::writeResult);
        QVERIFY(!driver->enabled("controlla"));
        QVERIFY(markerShown(*driver, 2));
    }

    // Tab reaches the next box without a click: the box before stays open
    // until the new box's first change, and a 0 is not sent back.
    void tabIntoTheNextBoxRaisesNoClick()
    {
        startPupilMode(*driver);
        driver->type("0");
        driver->key(Qt::Key_Tab);
        QCOMPARE(driver->focus(), driver->find("Text2"));
        QCOMPARE(driver->text("Text1"), QStringLiteral("0"));
        QVERIFY(driver->enabled("Text1"));

        driver->type("0");
        QVERIFY(!driver->enabled("Text1"));
        driver->key(Qt::Key_Tab);
        QCOMPARE(driver->focus(), driver->find("Text3"));
        QCOMPARE(driver->text("Text2"), QStringLiteral("0"));
        QVERIFY(driver->enabled("Text2"));

        driver->type("0");
        QVERIFY(!driver->enabled("Text2"));
        driver->click("controlla");
        QCOMPARE(driver->caption("messGiusto"), QStringLiteral("L'operazione era giusta: 0 + 0 = 0"));
    }

    void markersStayShownOnceShown()
    {
        startPupilMode(*driver);
        play(*driver, {"5", "@Text2", "7"});
        const auto allShown = [&] {
            return markerShown(*driver, 0) && markerShown(*driver, 1) && markerShown(*driver, 2);
        };
        QVERIFY(allShown());
        driver->click("computer");
        QVERIFY(allShown());
        driver->click("Option1");
        QVERIFY(allShown());
        driver->click("pulisci");
        QVERIFY(allShown());
        driver->click("Azzera");
        QVERIFY(allShown());
        driver->clickMenu("English");
        QVERIFY(allShown());
    }

    // Selecting the pupil's mode again after Reset empties the boxes Reset
    // left, while the mode is still the pupil's: the nested change handlers
    // judge by the last key, and the second prompt stays in two cases.
    void pupilModeAgainAfterReset_data()
    {
        QTest::addColumn<QStringList>("steps");  // after a Clean that enables Reset
        QTest::addColumn<QString>("secondPrompt");
        QTest::addColumn<bool>("praiseShown");

        const QString none;
        QTest::newRow("digit, first addend only") << QStringList{"5"} << italian::writeSecond << false;
        QTest::newRow("digit, both addends") << QStringList{"5", "@Text2", "7"} << none << false;
        QTest::newRow("not a digit, first addend only") << QStringList{"5\r"} << none << false;
        QTest::newRow("not a digit, both addends")
            << QStringList{"5", "@Text2", "7", "@Text3", "1a"} << italian::writeSecond << false;
        QTest::newRow("boxes empty") << QStringList{} << QStringLiteral(" ") << false;
        QTest::newRow("digit, after a praise")
            << QStringList{"9", "@Text2", "8", "@Text3", "17", "@controlla"} << none << false;
        QTest::newRow("not a digit, after a praise")
            << QStringList{"9", "@Text2", "8", "@Text3", "17", "@controlla", "@Text3", "a"} << italian::writeSecond
            << true;
    }

    void pupilModeAgainAfterReset()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, secondPrompt);
        QFETCH(bool, praiseShown);

        startPupilMode(*driver);
        driver->click("pulisci");
        play(*driver, steps);
        driver->click("Azzera");
        QVERIFY(!driver->selected("sceltamia"));
        driver->click("sceltamia");

        QCOMPARE(driver->caption("secondoaddendo"), secondPrompt);
        QCOMPARE(driver->shown("messGiusto"), praiseShown);
        QCOMPARE(driver->caption("primoaddendo"), italian::writeFirst);
        QCOMPARE(driver->caption("risultato"), QString());
        for (const char* box : {"Text1", "Text2", "Text3"})
            QCOMPARE(driver->text(box), QString());
        QVERIFY(driver->enabled("Text1"));
        QVERIFY(!driver->enabled("Text2"));
        QVERIFY(!driver->enabled("Text3"));
        QCOMPARE(driver->focus(), driver->find("Text1"));
    }

    // Coming from the computer's mode the boxes are emptied before the mode
    // changes: the addend boxes' handlers do nothing then, and only the
    // result box's shows its prompt, whose caption is blanked afterwards.
    void pupilModeAfterAComputerProblem()
    {
        driver->chooseLanguage();
        driver->computerProblem(9, 8);
        driver->type("71");
        driver->click("sceltamia");

        QVERIFY(markerShown(*driver, 0));
        QVERIFY(!markerShown(*driver, 1));
        QVERIFY(!markerShown(*driver, 2));
        QCOMPARE(driver->caption("primoaddendo"), italian::writeFirst);
        QCOMPARE(driver->caption("secondoaddendo"), QStringLiteral(" "));
        QVERIFY(driver->shown("risultato"));
        QCOMPARE(driver->caption("risultato"), QString());
        QVERIFY(driver->enabled("Text1"));
        QVERIFY(!driver->enabled("Text2"));
        QVERIFY(!driver->shown("Frame1"));
    }

    // The language choice empties Text1 while the mode is still the pupil's
    // and the last key a digit: the prompt points at the second addend, in the
    // new language, beside the Choice panel.
    void languageChoiceAfterOneDigitOfTheFirstAddend()
    {
        startPupilMode(*driver);
        driver->type("5");
        driver->clickMenu("English");

        QCOMPARE(driver->text("Text1"), QString());
        QCOMPARE(driver->caption("secondoaddendo"),
                 addizione::testing::textsOf(addizione::testing::Language::English).writeSecondText);
        QCOMPARE(driver->caption("primoaddendo"), QString());
        for (const char* box : {"Text1", "Text2"}) {
            QVERIFY(driver->shown(box));
            QVERIFY(driver->enabled(box));
        }
        QVERIFY(driver->shown("Frame2"));
        QVERIFY(!driver->selected("sceltamia"));

        // The emptied first addend was saved as accepted: Text2 sends the
        // pupil back to it.
        driver->click("Text2");
        QCOMPARE(driver->focus(), driver->find("Text1"));
        QVERIFY(driver->enabled("Text1"));
        QVERIFY(!driver->enabled("Text2"));
    }
};

QTEST_MAIN(PupilAddendsTest)
#include "pupil_addends_test.moc"
