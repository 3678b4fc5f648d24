// SPDX-License-Identifier: GPL-3.0-or-later

// Typing the sum in the result box: each digit goes in front of those typed
// before, with the caret rule for the leftmost column; anything but a digit
// empties the box; the box locks at six characters; a click empties it.

#include "tests/support/italian.h"
#include "control_names.h"
#include "window_test.h"

#include <QTest>

#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace italian = addizione::testing::italian;
using namespace addizione::testing::controls;

class AnswerEntryTest : public WindowTest {
    Q_OBJECT

    // Italian, then a computer problem with the given addends, the result box
    // empty and focused.
    void problem(int first, int second)
    {
        driver->chooseLanguage();
        driver->computerProblem(first, second);
        QCOMPARE(driver->focusName(), text3);
        QCOMPARE(driver->text(text3), QString());
    }

    void expectEmptiedBox()
    {
        QCOMPARE(driver->text(text3), QString());
        QVERIFY(driver->shown(resultPrompt));
        QCOMPARE(driver->caption(resultPrompt), italian::writeResult);
        QVERIFY(!driver->enabled(check));
        QVERIFY(!driver->enabled(execute));
        QCOMPARE(driver->caption(message), italian::comments);
    }

private slots:
    void digitsGoInFrontWithTheLeftmostColumnInItsUsualOrder_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("boxes");  // the box after each key
        QTest::addColumn<QList<int>>("carets");  // the caret after each key
        QTest::newRow("9+5 typed 1,4") << 9 << 5 << "14" << QStringList{"1", "14"} << QList<int>{1, 0};
        QTest::newRow("9+5 typed 4,1") << 9 << 5 << "41" << QStringList{"4", "41"} << QList<int>{1, 0};
        QTest::newRow("57+68 typed 5,1,2") << 57 << 68 << "512" << QStringList{"5", "15", "125"} << QList<int>{0, 1, 0};
        QTest::newRow("57+68 typed 5,2,1") << 57 << 68 << "521" << QStringList{"5", "25", "215"} << QList<int>{0, 1, 0};
        QTest::newRow("567+678 typed 5,4,1,2")
            << 567 << 678 << "5412" << QStringList{"5", "45", "145", "1245"} << QList<int>{0, 0, 1, 0};
        QTest::newRow("999+100 typed 9,9,1,0")
            << 999 << 100 << "9910" << QStringList{"9", "99", "199", "1099"} << QList<int>{0, 0, 1, 0};
        QTest::newRow("23+45 typed 8,6") << 23 << 45 << "86" << QStringList{"8", "68"} << QList<int>{0, 0};
        QTest::newRow("5+5 typed 0,1") << 5 << 5 << "01" << QStringList{"0", "10"} << QList<int>{0, 0};
        QTest::newRow("5+5 typed 1,0") << 5 << 5 << "10" << QStringList{"1", "01"} << QList<int>{0, 0};
        QTest::newRow("50+50 typed 0,0,1") << 50 << 50 << "001" << QStringList{"0", "00", "100"} << QList<int>{0, 0, 0};
        QTest::newRow("10+3 typed 3,1") << 10 << 3 << "31" << QStringList{"3", "13"} << QList<int>{0, 0};
        QTest::newRow("1+0 typed 1") << 1 << 0 << "1" << QStringList{"1"} << QList<int>{0};
        // A sum of 0 less one is -1, two characters: the caret stands after the 0.
        QTest::newRow("0+0 typed 0") << 0 << 0 << "0" << QStringList{"0"} << QList<int>{1};
    }

    void digitsGoInFrontWithTheLeftmostColumnInItsUsualOrder()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, keys);
        QFETCH(QStringList, boxes);
        QFETCH(QList<int>, carets);
        problem(first, second);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            driver->type(keys.mid(i, 1));
            QCOMPARE(driver->text(text3), boxes[i]);
            QCOMPARE(driver->caret(text3), carets[i]);
        }
    }

    void firstDigitShowsNowCheckAndUnlocksCheck()
    {
        problem(9, 8);
        QCOMPARE(driver->caption(resultPrompt), italian::writeResult);
        QVERIFY(!driver->enabled(check));
        driver->type(QStringLiteral("7"));
        QVERIFY(driver->shown(resultPrompt));
        QCOMPARE(driver->caption(resultPrompt), italian::nowCheck);
        QVERIFY(driver->enabled(check));
        QVERIFY(!driver->enabled(execute));
    }

    void keyThatIsNotADigitEmptiesTheBox_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("letter") << "a";
        QTest::newRow("blank") << " ";
        QTest::newRow("minus") << "-";
    }

    void keyThatIsNotADigitEmptiesTheBox()
    {
        QFETCH(QString, key);
        problem(23, 45);
        driver->type(QStringLiteral("21"));
        QCOMPARE(driver->text(text3), QStringLiteral("12"));
        QVERIFY(driver->enabled(check));
        driver->type(key);
        expectEmptiedBox();
        QVERIFY(driver->enabled(text3));
        QCOMPARE(driver->focusName(), text3);
        driver->type(QStringLiteral("8"));  // typing goes on afresh
        QCOMPARE(driver->text(text3), QStringLiteral("8"));
        QVERIFY(driver->enabled(check));
    }

    void sixthCharacterLocksTheBoxButNotCheck()
    {
        problem(100, 100);
        driver->type(QStringLiteral("12345"));
        QCOMPARE(driver->text(text3), QStringLiteral("54321"));
        QVERIFY(driver->enabled(text3));
        driver->type(QStringLiteral("6"));
        QCOMPARE(driver->text(text3), QStringLiteral("654321"));
        QVERIFY(!driver->enabled(text3));
        QVERIFY(driver->enabled(check));
        // The locked box lets the focus go to no control: an Enter pressed to
        // confirm the sum reaches no button, and the sum stays.
        QCOMPARE(driver->focus(), nullptr);
        QTest::keyClick(driver->window(), Qt::Key_Return);
        QCOMPARE(driver->text(text3), QStringLiteral("654321"));
        driver->click(check);
        QCOMPARE(driver->caption(QStringLiteral("domande")), italian::questionsOne);
    }

    void backspaceCommaAndFullStopWithTheCaretInFrontRemoveNothing_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Backspace") << Qt::Key_Backspace << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+H") << Qt::Key_H << Qt::KeyboardModifiers(Qt::ControlModifier);
        // With the text X sends too: "\b".
        QTest::newRow("Ctrl+Backspace") << Qt::Key_Backspace << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("comma") << Qt::Key_Comma << Qt::KeyboardModifiers();
        QTest::newRow("full stop") << Qt::Key_Period << Qt::KeyboardModifiers();
    }

    void backspaceCommaAndFullStopWithTheCaretInFrontRemoveNothing()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        problem(23, 45);
        driver->type(QStringLiteral("86"));
        QCOMPARE(driver->caret(text3), 0);
        driver->key(key, modifiers);
        QCOMPARE(driver->text(text3), QStringLiteral("68"));
        QVERIFY(driver->enabled(check));
        QCOMPARE(driver->caption(resultPrompt), italian::nowCheck);
        // The key was taken as Backspace: the change Delete makes next is
        // judged by it, not by a digit, and empties the box.
        driver->key(Qt::Key_Delete);
        expectEmptiedBox();
    }

    void backspaceCommaAndFullStopAfterACharacterEmptyTheWholeBox_data()
    {
        backspaceCommaAndFullStopWithTheCaretInFrontRemoveNothing_data();
    }

    void backspaceCommaAndFullStopAfterACharacterEmptyTheWholeBox()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        problem(57, 68);
        driver->type(QStringLiteral("51"));
        QCOMPARE(driver->text(text3), QStringLiteral("15"));
        QCOMPARE(driver->caret(text3), 1);  // after the 1
        driver->key(key, modifiers);
        expectEmptiedBox();
    }

    void enterAndEscapeOnlySetTheLastKey_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }

    void enterAndEscapeOnlySetTheLastKey()
    {
        QFETCH(Qt::Key, key);
        problem(23, 45);
        driver->type(QStringLiteral("86"));
        driver->key(key);
        QCOMPARE(driver->text(text3), QStringLiteral("68"));
        // The change Delete makes next (the 6 in front of the caret goes) is
        // judged by that key, not by a digit, and empties the box.
        driver->key(Qt::Key_Delete);
        expectEmptiedBox();
    }

    void enterAndEscapeChangeNothing()
    {
        problem(23, 45);
        driver->type(QStringLiteral("8"));
        driver->key(Qt::Key_Return);
        driver->key(Qt::Key_Escape);
        QCOMPARE(driver->text(text3), QStringLiteral("8"));
        driver->type(QStringLiteral("6"));
        QCOMPARE(driver->text(text3), QStringLiteral("68"));
        QVERIFY(driver->enabled(check));
    }

    // Delete raises no key press: its change is judged by the key before it.
    void deleteIsJudgedByTheKeyPressedBeforeIt()
    {
        problem(9, 5);
        driver->type(QStringLiteral("14"));
        QCOMPARE(driver->text(text3), QStringLiteral("14"));
        driver->key(Qt::Key_Delete);
        QCOMPARE(driver->text(text3), QStringLiteral("4"));  // judged by the 4: kept
        QVERIFY(driver->enabled(check));

        driver->key(Qt::Key_Return);  // not a digit, and it changes nothing
        QCOMPARE(driver->text(text3), QStringLiteral("4"));
        driver->key(Qt::Key_Home);
        driver->key(Qt::Key_Delete);
        expectEmptiedBox();
    }

    void clickEmptiesTheBoxAndKeepsTheFocusThere_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("checked");  // Check pressed before the click
        QTest::newRow("half typed") << "7" << false;
        QTest::newRow("right sum, not checked") << "17" << false;
        QTest::newRow("wrong sum, checked") << "16" << true;
    }

    void clickEmptiesTheBoxAndKeepsTheFocusThere()
    {
        QFETCH(QString, typed);
        QFETCH(bool, checked);
        problem(9, 8);
        driver->type(typed);
        if (checked) {
            driver->click(check);
            QCOMPARE(driver->caption(message), italian::wrong);
            QVERIFY(driver->enabled(execute));
        }
        driver->click(text3);
        expectEmptiedBox();
        QCOMPARE(driver->focusName(), text3);
        QVERIFY(driver->enabled(text3));
        QVERIFY(!driver->enabled(text2));
        QCOMPARE(driver->text(text1), QStringLiteral("9"));
        QCOMPARE(driver->text(text2), QStringLiteral("8"));
        QCOMPARE(driver->shown(message), checked);  // the label keeps its visibility
        driver->type(QStringLiteral("17"));
        QCOMPARE(driver->text(text3), QStringLiteral("17"));
    }

    void tabIntoTheBoxRaisesNoClick()
    {
        problem(9, 8);
        driver->type(QStringLiteral("16"));
        driver->key(Qt::Key_Tab);
        QVERIFY(driver->focusName() != text3);
        driver->key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(driver->focusName(), text3);
        QCOMPARE(driver->text(text3), QStringLiteral("16"));
        QVERIFY(driver->enabled(check));
        // Neither Tab raised a key press: Delete is still judged by the 6.
        driver->key(Qt::Key_Home);
        driver->key(Qt::Key_Delete);
        QCOMPARE(driver->text(text3), QStringLiteral("6"));
    }

    void tabAwayAndBackKeepsTheCaretInFrontOfTheDigits()
    {
        problem(23, 45);
        driver->type(QStringLiteral("8"));
        driver->key(Qt::Key_Tab);
        driver->key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(driver->focusName(), text3);
        driver->type(QStringLiteral("6"));
        QCOMPARE(driver->text(text3), QStringLiteral("68"));
    }

    // In the pupil's mode a click in the result box sends the pupil back to a
    // second addend that was saved as 0 or that holds two full stops.
    void clickSendsThePupilBackToAnUnusableSecondAddend_data()
    {
        QTest::addColumn<QString>("second");  // typed, or placed as saved with "saved:"
        QTest::addColumn<bool>("byTab");      // the result box reached with Tab, not a click
        QTest::addColumn<bool>("sentBack");
        QTest::newRow("0") << "0" << false << true;
        QTest::newRow("00") << "00" << false << true;
        QTest::newRow("5") << "5" << false << false;
        QTest::newRow("0 reached with Tab") << "0" << true << false;
        QTest::newRow("saved with one full stop") << "saved:1.5" << false << false;
        QTest::newRow("saved with two full stops") << "saved:1.2.3" << false << true;
    }

    void clickSendsThePupilBackToAnUnusableSecondAddend()
    {
        QFETCH(QString, second);
        QFETCH(bool, byTab);
        QFETCH(bool, sentBack);
        driver->chooseLanguage();
        driver->pupilProblem();
        driver->type(QStringLiteral("4"));
        driver->key(Qt::Key_Tab);
        if (second.startsWith(QLatin1String("saved:"))) {
            driver->type(QStringLiteral("7"));
            driver->form().setSavedSecondForTest(second.mid(6));  // as if pasted from the box's menu
        } else {
            driver->type(second);
        }
        if (byTab)
            driver->key(Qt::Key_Tab);
        else
            driver->click(text3);
        QCOMPARE(driver->text(text3), QString());
        if (sentBack) {
            QCOMPARE(driver->focusName(), text2);
            QCOMPARE(driver->text(text2), QString());
            QVERIFY(driver->enabled(text2));
            QVERIFY(!driver->enabled(text3));
            QVERIFY(!driver->enabled(check));
            QCOMPARE(driver->caption(QStringLiteral("secondoaddendo")), italian::writeSecond);
            QCOMPARE(driver->caption(resultPrompt), QString());
        } else {
            QCOMPARE(driver->focusName(), text3);
            QVERIFY(!driver->text(text2).isEmpty());
            QCOMPARE(driver->enabled(text2), byTab);  // only a click locks it before the first digit
            QVERIFY(driver->enabled(text3));
            driver->type(QStringLiteral("4"));
            QCOMPARE(driver->text(text3), QStringLiteral("4"));
            QVERIFY(!driver->enabled(text2));  // the first digit of the sum locks it
            QVERIFY(driver->enabled(check));
        }
    }
};

QTEST_MAIN(AnswerEntryTest)
#include "answer_entry_test.moc"
