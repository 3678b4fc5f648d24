// SPDX-License-Identifier: GPL-3.0-or-later

// Clean and Reset: Clean readies the work area for the next problem in the mode
// already chosen; Reset zeroes the counts and asks for a mode anew, keeping the
// last problem in locked boxes. In Italian.

#include "tests/support/italian.h"
#include "window_test.h"

#include <QTest>

#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace italian = addizione::testing::italian;

namespace {

// 9 + 8 on screen in the given mode ("computer" or "sceltamia"), the result
// box open and focused.
void problem(WindowDriver& driver, const QString& mode)
{
    if (mode == QLatin1String("computer")) {
        driver.computerProblem(9, 8);
        return;
    }
    driver.type("9");
    driver.click("Text2");
    driver.type("8");
    driver.click("Text3");
}

// Italian, the mode, then Clean, which enables Reset.
void startMode(WindowDriver& driver, const QString& mode)
{
    driver.chooseLanguage();
    driver.click(mode);
    driver.click("pulisci");
}

}  // namespace

class CleanResetTest : public WindowTest {
    Q_OBJECT

private slots:
    // Each button pressed on a wrong answer to 9 + 8: the result box open with
    // 61 in it, the wrong-answer message shown, Execute enabled, both counts 1.
    void whatEachButtonLeavesOnScreen_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("firstOpen");  // Text1 enabled, with the focus
        QTest::addColumn<QString>("firstPrompt");
        QTest::addColumn<QString>("secondPrompt");
        QTest::addColumn<bool>("resultPromptShown");  // with an empty caption
        QTest::addColumn<bool>("rangePanelShown");
        QTest::addColumn<bool>("modeSelected");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<bool>("markersShown");

        const QStringList empty{QString(), QString(), QString()};
        const QStringList problem{"9", "8", "61"};
        const QString none;
        const QString blank = QStringLiteral(" ");
        const QString one = italian::questionsOne;
        const QString oneWrong = italian::errorsOne;
        const QString zero = italian::questionsZero;
        const QString zeroWrong = italian::errorsZero;
        // clang-format off
        QTest::newRow("Clean, computer mode")
            << "computer" << "pulisci" << empty << false << none << none << true << true << true << one << oneWrong << false;
        QTest::newRow("Clean, pupil mode")
            << "sceltamia" << "pulisci" << empty << true << italian::writeFirst << none << true << false << true << one << oneWrong << true;
        QTest::newRow("Reset, computer mode")
            << "computer" << "Azzera" << problem << false << blank << blank << false << false << false << zero << zeroWrong << false;
        QTest::newRow("Reset, pupil mode")
            << "sceltamia" << "Azzera" << problem << false << blank << blank << false << false << false << zero << zeroWrong << true;
        // clang-format on
    }

    void whatEachButtonLeavesOnScreen()
    {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QFETCH(QStringList, texts);
        QFETCH(bool, firstOpen);
        QFETCH(QString, firstPrompt);
        QFETCH(QString, secondPrompt);
        QFETCH(bool, resultPromptShown);
        QFETCH(bool, rangePanelShown);
        QFETCH(bool, modeSelected);
        QFETCH(QString, questions);
        QFETCH(QString, errors);
        QFETCH(bool, markersShown);

        startMode(*driver, mode);
        problem(*driver, mode);
        driver->type("61");
        driver->click("controlla");
        QVERIFY(driver->shown("messaggio"));
        QVERIFY(driver->enabled("esegui"));
        driver->click(button);

        const QStringList boxes{"Text1", "Text2", "Text3"};
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QCOMPARE(driver->text(boxes[i]), texts[i]);
            QVERIFY(driver->shown(boxes[i]));
        }
        QCOMPARE(driver->enabled("Text1"), firstOpen);
        QCOMPARE(driver->focus() == driver->find("Text1"), firstOpen);
        QVERIFY(!driver->enabled("Text2"));
        QVERIFY(!driver->enabled("Text3"));

        QCOMPARE(driver->caption("primoaddendo"), firstPrompt);
        QCOMPARE(driver->caption("secondoaddendo"), secondPrompt);
        QCOMPARE(driver->shown("risultato"), resultPromptShown);
        if (resultPromptShown)
            QCOMPARE(driver->caption("risultato"), QString());

        QVERIFY(!driver->enabled("controlla"));
        QVERIFY(!driver->enabled("esegui"));
        QCOMPARE(driver->caption("controlla"), italian::texts.checkText);
        QCOMPARE(driver->caption("esegui"), QStringLiteral("Esegui"));
        QVERIFY(!driver->shown("messaggio"));
        QCOMPARE(driver->caption("messaggio"), italian::comments);
        QVERIFY(!driver->shown("messGiusto"));
        QCOMPARE(driver->caption("messGiusto"), QString());

        QCOMPARE(driver->shown("Frame1"), rangePanelShown);
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"}) {
            QVERIFY(!driver->selected(option));
            QCOMPARE(driver->shown(option), rangePanelShown);
        }
        QCOMPARE(driver->selected(mode), modeSelected);
        QVERIFY(!driver->selected(mode == QLatin1String("computer") ? "sceltamia" : "computer"));
        QVERIFY(driver->shown("Frame2"));

        QCOMPARE(driver->caption("domande"), questions);
        QCOMPARE(driver->caption("errori"), errors);
        for (const char* label : {"domande", "errori", "Label4", "Label5"})
            QVERIFY(driver->shown(label));
        QVERIFY(driver->enabled("Azzera"));
        QVERIFY(driver->enabled("pulisci"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(driver->shown(QStringLiteral("Picture1(%1)").arg(row)), markersShown);
    }

    // Reset leaves the mode flag as it was: a Clean before a new mode choice
    // still acts on the previous mode.
    void cleanAfterResetActsOnThePreviousMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("pupil mode") << "sceltamia";
        QTest::newRow("computer mode") << "computer";
    }

    void cleanAfterResetActsOnThePreviousMode()
    {
        QFETCH(QString, mode);
        const bool pupil = mode == QLatin1String("sceltamia");

        startMode(*driver, mode);
        problem(*driver, mode);
        driver->click("Azzera");
        driver->click("pulisci");

        QVERIFY(!driver->selected("sceltamia"));
        QVERIFY(!driver->selected("computer"));
        QVERIFY(!driver->shown("Frame1"));
        QCOMPARE(driver->enabled("Text1"), pupil);
        QCOMPARE(driver->focus() == driver->find("Text1"), pupil);
        QCOMPARE(driver->caption("primoaddendo"), pupil ? italian::writeFirst : QStringLiteral(" "));
        if (pupil) {
            driver->type("4");
            QCOMPARE(driver->caption("secondoaddendo"), italian::writeSecond);
            QVERIFY(driver->enabled("Text2"));
        }
    }

    // Reset zeroes the counts themselves, not only their labels.
    void countsStartAgainAfterReset()
    {
        startMode(*driver, "computer");
        problem(*driver, "computer");
        driver->type("61");
        driver->click("controlla");
        QCOMPARE(driver->caption("domande"), italian::questionsOne);
        driver->click("Azzera");
        QCOMPARE(driver->caption("domande"), italian::questionsZero);
        QCOMPARE(driver->caption("errori"), italian::errorsZero);

        problem(*driver, "computer");
        driver->type("61");
        driver->click("controlla");
        QCOMPARE(driver->caption("domande"), italian::questionsOne);
        QCOMPARE(driver->caption("errori"), italian::errorsOne);
    }

    void praiseSurvivesResetButNotClean()
    {
        startMode(*driver, "sceltamia");
        problem(*driver, "sceltamia");
        driver->type("17");
        driver->click("controlla");
        QCOMPARE(driver->caption("messGiusto"), italian::praiseFor9And8);

        driver->click("Azzera");
        QVERIFY(driver->shown("messGiusto"));
        QCOMPARE(driver->caption("messGiusto"), italian::praiseFor9And8);
        QCOMPARE(driver->text("Text3"), QStringLiteral("17"));

        driver->click("pulisci");
        QVERIFY(!driver->shown("messGiusto"));
        QCOMPARE(driver->caption("messGiusto"), QString());
    }

    // Boxes already empty raise no change handler: after a digit, in the
    // pupil's mode, a run of them would show the last marker or the result
    // prompt.
    void cleanWithEmptyBoxesRaisesNoChange()
    {
        driver->chooseLanguage();
        driver->click("sceltamia");
        driver->type("0");
        driver->click("Text2");  // sends the 0 back: all three boxes empty
        QCOMPARE(driver->text("Text1"), QString());
        driver->click("pulisci");
        QVERIFY(!driver->shown("risultato"));
        QVERIFY(!driver->shown("Picture1(2)"));
    }

    void resetDisabledUntilTheFirstCleanAndNeverAgain()
    {
        QVERIFY(!driver->enabled("Azzera"));
        driver->chooseLanguage();
        QVERIFY(!driver->enabled("Azzera"));
        driver->click("sceltamia");
        problem(*driver, "sceltamia");
        driver->type("17");
        driver->click("controlla");
        QVERIFY(!driver->enabled("Azzera"));

        driver->click("pulisci");
        QVERIFY(driver->enabled("Azzera"));
        driver->clickMenu("English");
        QVERIFY(driver->enabled("Azzera"));
        driver->click("computer");
        driver->click("Option1");
        QVERIFY(driver->enabled("Azzera"));
        driver->click("Azzera");
        QVERIFY(driver->enabled("Azzera"));
        driver->click("sceltamia");
        QVERIFY(driver->enabled("Azzera"));
    }

    // Before any language the focus is on Clean, under the language panel:
    // Space presses it, Tab then reaches Reset, now enabled, and Space presses
    // that too, which hides the panel for good; the menu bar still chooses.
    void cleanAndResetBeforeAnyLanguage()
    {
        QCOMPARE(driver->focus(), driver->find("pulisci"));
        driver->key(Qt::Key_Space);

        for (const char* box : {"Text1", "Text2", "Text3"}) {
            QCOMPARE(driver->text(box), QString());
            QVERIFY(driver->shown(box));
            QVERIFY(!driver->enabled(box));
        }
        for (const char* control : {"controlla", "esegui", "messaggio", "risultato", "primoaddendo", "secondoaddendo"})
            QCOMPARE(driver->caption(control), QString());
        QVERIFY(driver->enabled("Azzera"));
        QVERIFY(driver->shown("Frame3"));

        driver->key(Qt::Key_Tab);
        QCOMPARE(driver->focus(), driver->find("Azzera"));
        driver->key(Qt::Key_Space);
        QVERIFY(!driver->shown("Frame3"));
        QVERIFY(!driver->shown("Frame2"));

        driver->clickMenu("italiano");
        QVERIFY(driver->shown("Frame2"));
        QCOMPARE(driver->caption("pulisci"), QStringLiteral("Pulisci"));
        QVERIFY(!driver->shown("Frame3"));
    }
};

QTEST_MAIN(CleanResetTest)
#include "clean_reset_test.moc"
