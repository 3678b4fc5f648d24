// SPDX-License-Identifier: GPL-3.0-or-later

// Check counts the question and judges the typed sum; Execute shows the true
// sum after a wrong answer. Captions are composed from the language's texts.

#include "tests/support/italian.h"
#include "control_names.h"
#include "window_test.h"

#include <QTest>

#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace testing = addizione::testing;
namespace italian = addizione::testing::italian;
using testing::Language;
using namespace addizione::testing::controls;

class CheckingTest : public WindowTest {
    Q_OBJECT

    // The problem 9 + 8 in computer mode, Italian unless told.
    void nineAndEight(const QString& languageButton = QStringLiteral("cmdItaliano"))
    {
        driver->chooseLanguage(languageButton);
        driver->computerProblem(9, 8);
    }

    void checkWrongSixteen()
    {
        driver->type(QStringLiteral("16"));
        QCOMPARE(driver->text(text3), QStringLiteral("16"));
        driver->click(check);
    }

private slots:
    void composedCaptionsInEachLanguage_data()
    {
        // The captions composed of the language's words and the numbers, as
        // the pupil reads them.
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("questionsAfterPress");
        QTest::addColumn<QString>("praiseFor17");
        QTest::addColumn<QString>("errorsAfterFirstWrong");
        QTest::addColumn<QString>("messageAfterExecute");
        // clang-format off
        QTest::newRow("Italian") << Language::Italian << "Domande 1" << "L'operazione era giusta: 9 + 8 = 17"
                                 << "Errori   1" << QString::fromUtf8("La somma è 17");
        QTest::newRow("French") << Language::French << "Demandes 1"
                                << QString::fromUtf8("L'operation était juste: 9 + 8 = 17") << "Fautes    1"
                                << "La somme est : 17";
        QTest::newRow("English") << Language::English << "Questions 1" << "The operation was right:  9 + 8 = 17"
                                 << "Mistakes   1" << "The sum is:  17";
        QTest::newRow("Spanish") << Language::Spanish << "Preguntas  1"
                                 << QString::fromUtf8("La operaciòn es justa: 9 + 8 = 17") << "Faltas    1"
                                 << "La suma es : 17";
        QTest::newRow("Portuguese") << Language::Portuguese << "Perguntas 1"
                                    << QString::fromUtf8("A operação estava correcta: 9 + 8 = 17") << "Erros   1"
                                    << QString::fromUtf8("A soma é 17");
        // clang-format on
    }

    // A right answer first, then a wrong one on a fresh draw, then Execute.
    void composedCaptionsInEachLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, questionsAfterPress);
        QFETCH(QString, praiseFor17);
        QFETCH(QString, errorsAfterFirstWrong);
        QFETCH(QString, messageAfterExecute);
        const testing::ExpectedTexts& texts = testing::textsOf(language);
        nineAndEight(testing::controlsOf(language).panelButton);
        driver->type(QStringLiteral("17"));
        driver->click(check);
        QCOMPARE(driver->caption(questions), questionsAfterPress);
        QCOMPARE(driver->caption(praise), praiseFor17);
        QCOMPARE(driver->caption(errors), texts.errorsZeroText);

        driver->computerProblem(9, 8);
        checkWrongSixteen();
        QCOMPARE(driver->caption(errors), errorsAfterFirstWrong);
        QCOMPARE(driver->caption(message), texts.wrongText);
        driver->click(execute);
        QCOMPARE(driver->caption(message), messageAfterExecute);
    }

    void wrongThenRightInItalian()
    {
        nineAndEight();
        checkWrongSixteen();
        QCOMPARE(driver->caption(questions), italian::questionsOne);
        QCOMPARE(driver->caption(errors), italian::errorsOne);
        QVERIFY(driver->shown(questions));
        QVERIFY(driver->shown(errors));
        QVERIFY(driver->shown(message));
        QCOMPARE(driver->caption(message), italian::wrong);
        QCOMPARE(driver->text(text3), QStringLiteral("16"));
        QVERIFY(driver->enabled(text3));
        QVERIFY(!driver->enabled(check));
        QVERIFY(driver->enabled(execute));
        QVERIFY(driver->enabled(clean));
        QVERIFY(driver->selected(QStringLiteral("Option4")));  // a wrong answer leaves the range

        driver->click(text3);
        QCOMPARE(driver->text(text3), QString());
        QVERIFY(!driver->enabled(execute));
        driver->type(QStringLiteral("17"));
        QVERIFY(driver->enabled(check));
        driver->click(check);
        QCOMPARE(driver->caption(questions), QStringLiteral("Domande 2"));
        QCOMPARE(driver->caption(errors), italian::errorsOne);
        QVERIFY(driver->shown(praise));
        QCOMPARE(driver->caption(praise), italian::praiseFor9And8);
        QVERIFY(!driver->shown(message));
        QVERIFY(!driver->enabled(check));
        QVERIFY(!driver->enabled(execute));
    }

    // After a right answer the work area is cleared, the problem stays on screen.
    void rightAnswerClearsTheWorkAreaAndKeepsTheProblem()
    {
        nineAndEight();
        driver->type(QStringLiteral("17"));
        driver->click(check);
        QCOMPARE(driver->text(text1), QStringLiteral("9"));
        QCOMPARE(driver->text(text2), QStringLiteral("8"));
        QCOMPARE(driver->text(text3), QStringLiteral("17"));
        QVERIFY(driver->enabled(text3));
        QVERIFY(!driver->enabled(check));
        QVERIFY(!driver->enabled(execute));  // although the press enabled it
        QCOMPARE(driver->caption(check), italian::texts.checkText);
        QCOMPARE(driver->caption(execute), italian::texts.executeText);
        QVERIFY(driver->enabled(clean));
        QVERIFY(!driver->shown(message));
        QCOMPARE(driver->caption(message), italian::comments);
        QVERIFY(!driver->shown(resultPrompt));
        QCOMPARE(driver->caption(QStringLiteral("primoaddendo")), QStringLiteral(" "));
        QCOMPARE(driver->caption(QStringLiteral("secondoaddendo")), QStringLiteral(" "));
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY(!driver->selected(QString::fromLatin1(option)));
        QVERIFY(driver->shown(QStringLiteral("Label4")));
        QVERIFY(driver->shown(QStringLiteral("Label5")));
        QVERIFY(driver->shown(errors));
        QCOMPARE(driver->caption(errors), italian::errorsZero);
    }

    // The values are compared; the praise repeats the boxes as they stand.
    void judgementComparesValuesAndPraiseRepeatsTheBoxes()
    {
        nineAndEight();
        driver->type(QStringLiteral("170"));
        QCOMPARE(driver->text(text3), QStringLiteral("017"));
        driver->click(check);
        QCOMPARE(driver->caption(praise), QStringLiteral("L'operazione era giusta: 9 + 8 = 017"));
        QCOMPARE(driver->caption(errors), italian::errorsZero);  // no error counted

        driver->computerProblem(5, 5);
        driver->type(QStringLiteral("10"));
        QCOMPARE(driver->text(text3), QStringLiteral("01"));
        driver->click(check);
        QCOMPARE(driver->caption(errors), italian::errorsOne);
    }

    void executeShowsTheSumOfTheBoxesUngroupedAndClosesTheProblem()
    {
        driver->chooseLanguage();
        driver->computerProblem(1000, 999);
        driver->type(QStringLiteral("1"));
        driver->click(check);
        driver->click(execute);
        QVERIFY(driver->shown(message));
        QCOMPARE(driver->caption(message), QString::fromUtf8("La somma è 1999"));
        QVERIFY(driver->caption(message).endsWith(QStringLiteral(" 1999")));  // the sum with its sign position
        QVERIFY(!driver->enabled(text3));
        QVERIFY(!driver->enabled(check));
        QVERIFY(!driver->enabled(execute));
        QCOMPARE(driver->text(text3), QStringLiteral("1"));
    }

    void checkPressedFromTheKeyboardLeavesNoButtonForTheNextEnter()
    {
        nineAndEight();
        driver->type(QStringLiteral("16"));
        driver->find(check)->setFocus();
        driver->key(Qt::Key_Return);  // wrong: Check locks and lets the focus go
        QCOMPARE(driver->caption(message), italian::wrong);
        QCOMPARE(driver->focus(), nullptr);
        driver->key(Qt::Key_Return);  // reaches no button: Execute is not pressed
        QCOMPARE(driver->caption(message), italian::wrong);
        QVERIFY(driver->enabled(execute));
    }

    // The counts stay at the largest 16-bit value instead of turning negative.
    void countsStayAt32767()
    {
        nineAndEight();
        driver->form().setCountsForTest(32766, 32766);
        checkWrongSixteen();
        QCOMPARE(driver->caption(questions), QStringLiteral("Domande 32767"));
        QCOMPARE(driver->caption(errors), QStringLiteral("Errori   32767"));

        driver->click(text3);
        checkWrongSixteen();
        QCOMPARE(driver->caption(questions), QStringLiteral("Domande 32767"));
        QCOMPARE(driver->caption(errors), QStringLiteral("Errori   32767"));
    }
};

QTEST_MAIN(CheckingTest)
#include "checking_test.moc"
