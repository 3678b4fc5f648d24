// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing a language, from the panel or the menu bar: every control relabelled,
// the date and time labels written, the counts zeroed, the work area cleared and
// the Choice panel shown.

#include "lang/locale_texts.h"
#include "tests/support/italian.h"
#include "ui/table/control_table.h"
#include "control_names.h"
#include "window_test.h"

#include <QLocale>
#include <QTest>

#include <memory>

using addizione::testing::nameOf;
using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace testing = addizione::testing;
namespace italian = addizione::testing::italian;
using testing::Language;
using namespace addizione::testing::controls;

namespace {

// Everything a pupil can see of every control but the clock.
QStringList screenState(WindowDriver& driver)
{
    QStringList state;
    for (const addizione::ui::ControlRow& row : addizione::ui::controlTable()) {
        const QString name = nameOf(row.name);
        if (row.kind == addizione::ui::Kind::Timer || name == timeLabel)
            continue;
        QString line = name + QStringLiteral(": shown %1 enabled %2").arg(driver.shown(name)).arg(driver.enabled(name));
        if (row.kind == addizione::ui::Kind::TextBox)
            line += QStringLiteral(" text '%1'").arg(driver.text(name));
        else if (row.kind != addizione::ui::Kind::PictureBox)
            line += QStringLiteral(" caption '%1'").arg(driver.caption(name));
        if (row.kind == addizione::ui::Kind::OptionButton)
            line += QStringLiteral(" selected %1").arg(driver.selected(name));
        state << line;
    }
    return state;
}

// The time label's text is the prefix and the time of day at some moment
// between the two readings.
bool showsTimeWithPrefix(const QString& caption, const QString& prefix, const QString& before, const QString& after)
{
    return caption == prefix + before || caption == prefix + after;
}
}  // namespace

class LanguageSelectionTest : public WindowTest {
    Q_OBJECT

private slots:
    void firstChoiceInItalian()
    {
        const QString before = addizione::lang::timeOfDayText();
        driver->click(QStringLiteral("cmdItaliano"));
        const QString after = addizione::lang::timeOfDayText();

        const testing::ExpectedTexts& texts = italian::texts;
        const std::pair<const char*, QString> captions[] = {
            {"Label4", texts.titleText},
            {"Label5", texts.chooseHintText},
            {"Frame2", texts.choiceText},
            {"sceltamia", texts.iChooseText},
            {"computer", texts.pcChoosesText},
            {"pulisci", texts.cleanText},
            {"controlla", texts.checkText},
            {"esegui", texts.executeText},
            {"Azzera", texts.resetText},
            {"primoaddendo", QStringLiteral(" ")},
            {"secondoaddendo", QStringLiteral(" ")},
            {"Frame1", texts.pcChoosesText},
            {"Option1", texts.within10Text},
            {"Option4", texts.within1000Text},
            {"domande", texts.questionsZeroText},
            {"errori", texts.errorsZeroText},
            {"messaggio", texts.commentsText},
            // Emptying the result box showed its prompt; the choice hid it again.
            {"risultato", texts.writeResultText},
        };
        for (const auto& [name, caption] : captions)
            QCOMPARE(driver->caption(QString::fromUtf8(name)), caption);
        QCOMPARE(driver->caption(QStringLiteral("giorno")), texts.datePrefix + addizione::lang::todayText());
        QVERIFY(showsTimeWithPrefix(driver->caption(timeLabel), texts.timePrefix, before, after));

        for (const char* name : {"Label4", "Label5", "Frame2", "sceltamia", "computer", "pulisci", "controlla",
                                 "esegui", "Azzera", "esci", "giorno", "ora"})
            QVERIFY2(driver->shown(QString::fromLatin1(name)), name);
        for (const char* name :
             {"Frame3", "Frame1", "Option1", "Option2", "Option3", "Option4", "Text1", "Text2", "Text3", "Picture1(0)",
              "Picture1(1)", "Picture1(2)", "risultato", "messaggio", "messGiusto", "domande", "errori"})
            QVERIFY2(!driver->shown(QString::fromUtf8(name)), name);
        for (const char* name : {"pulisci", "controlla", "esegui", "Azzera"})
            QVERIFY2(!driver->enabled(QString::fromLatin1(name)), name);
        QVERIFY(!driver->selected(QStringLiteral("sceltamia")));
        QVERIFY(!driver->selected(QStringLiteral("computer")));
        for (const QString& box : {text1, text2, text3})
            QCOMPARE(driver->text(box), QString());
        QCOMPARE(driver->caption(QStringLiteral("domande")), italian::questionsZero);
        QCOMPARE(driver->caption(QStringLiteral("errori")), italian::errorsZero);
    }

    void theChosenButtonTakesTheFocusAwayWithItsPanel()
    {
        // With the panel gone no control has the focus: a Space or Enter
        // pressed next reaches neither ESCI nor any other button.
        driver->click(QStringLiteral("cmdItaliano"));
        QCOMPARE(driver->focus(), nullptr);
        QTest::keyClick(driver->window(), Qt::Key_Space);
        QTest::keyClick(driver->window(), Qt::Key_Return);
        QVERIFY(driver->window()->isVisible());
        QVERIFY(driver->shown(QStringLiteral("Frame2")));
    }

    void panelButtonAndMenuItemLeaveTheSameScreen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        for (const Language language : testing::languages) {
            const testing::LanguageControls& controls = testing::controlsOf(language);
            QTest::newRow(qUtf8Printable(controls.englishName)) << controls.panelButton << controls.menuItem;
        }
    }

    void panelButtonAndMenuItemLeaveTheSameScreen()
    {
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        driver->click(button);
        const QStringList fromPanel = screenState(*driver);
        openWindow();
        driver->clickMenu(menuItem);
        QCOMPARE(screenState(*driver), fromPanel);
    }

    // Spanish leaves the time label to the next tick of the clock.
    void spanishWritesTheTimeLabelAtTheNextTick()
    {
        driver->clickMenu(QStringLiteral("italiano"));
        driver->clickMenu(QStringLiteral("Spagnolo"));
        QVERIFY(driver->caption(timeLabel).startsWith(QStringLiteral("Sono le ore  ")));
        QTRY_VERIFY_WITH_TIMEOUT(driver->caption(timeLabel).startsWith(QStringLiteral("Son las    ")), 2500);
        const QLocale locale = QLocale::system();
        const QString format = addizione::lang::clockTimeFormat(locale.timeFormat(QLocale::LongFormat));
        QVERIFY(locale.toTime(driver->caption(timeLabel).mid(QStringLiteral("Son las    ").size()), format).isValid());
    }

    void laterChoiceInTheMiddleOfAProblem()
    {
        driver->chooseLanguage();
        driver->computerProblem(9, 8);
        driver->type(QStringLiteral("16"));
        driver->click(QStringLiteral("controlla"));
        QVERIFY(driver->shown(QStringLiteral("messaggio")));

        const QString before = addizione::lang::timeOfDayText();
        driver->clickMenu(QStringLiteral("English"));
        const QString after = addizione::lang::timeOfDayText();

        QVERIFY(!driver->shown(QStringLiteral("domande")));
        QVERIFY(!driver->shown(QStringLiteral("errori")));
        const testing::ExpectedTexts& english = testing::textsOf(Language::English);
        QCOMPARE(driver->caption(QStringLiteral("domande")), english.questionsZeroText);
        QCOMPARE(driver->caption(QStringLiteral("errori")), english.errorsZeroText);
        QCOMPARE(driver->caption(QStringLiteral("controlla")), english.checkText);
        QCOMPARE(driver->caption(QStringLiteral("Label4")), english.titleText);
        QCOMPARE(driver->caption(QStringLiteral("giorno")), english.datePrefix + addizione::lang::todayText());
        QVERIFY(showsTimeWithPrefix(driver->caption(timeLabel), english.timePrefix, before, after));
        QVERIFY(!driver->shown(QStringLiteral("messaggio")));
        QCOMPARE(driver->caption(QStringLiteral("messaggio")), english.commentsText);
        QVERIFY(!driver->shown(QStringLiteral("risultato")));
        // The boxes stay beside the Choice panel, empty, locked or open as they were.
        for (const QString& box : {text1, text2, text3}) {
            QVERIFY(driver->shown(box));
            QCOMPARE(driver->text(box), QString());
        }
        QVERIFY(!driver->enabled(text1));
        QVERIFY(!driver->enabled(text2));
        QVERIFY(driver->enabled(text3));
        QVERIFY(driver->shown(QStringLiteral("Frame2")));
        QVERIFY(!driver->shown(QStringLiteral("Frame1")));
        for (const char* option : {"Option1", "Option2", "Option3", "Option4", "computer", "sceltamia"})
            QVERIFY2(!driver->selected(QString::fromLatin1(option)), option);
        QVERIFY(!driver->enabled(QStringLiteral("controlla")));
        QVERIFY(!driver->enabled(QStringLiteral("esegui")));
        QVERIFY(!driver->enabled(QStringLiteral("pulisci")));
        // Still the computer's mode: a click in the result box keeps the pupil
        // there, where the pupil's mode would send them back to an addend.
        driver->click(text3);
        QVERIFY(driver->enabled(text3));
        QCOMPARE(driver->focus(), driver->find(text3));

        // Counting starts again from one.
        driver->computerProblem(9, 8);
        driver->type(QStringLiteral("16"));
        driver->click(QStringLiteral("controlla"));
        QCOMPARE(driver->caption(QStringLiteral("domande")), QStringLiteral("Questions 1"));
        QCOMPARE(driver->caption(QStringLiteral("errori")), QStringLiteral("Mistakes   1"));
    }

    void sameLanguageAgainStillZeroesAndClears()
    {
        driver->chooseLanguage();
        driver->computerProblem(9, 8);
        driver->type(QStringLiteral("17"));
        driver->click(QStringLiteral("controlla"));
        QVERIFY(driver->shown(QStringLiteral("messGiusto")));
        driver->clickMenu(QStringLiteral("italiano"));
        QVERIFY(!driver->shown(QStringLiteral("messGiusto")));
        QVERIFY(!driver->shown(QStringLiteral("domande")));
        QCOMPARE(driver->caption(QStringLiteral("domande")), italian::questionsZero);
        QCOMPARE(driver->caption(QStringLiteral("Label4")), italian::texts.titleText);
        QCOMPARE(driver->text(text3), QString());
        // Counting starts again from one.
        driver->computerProblem(9, 8);
        driver->type(QStringLiteral("17"));
        driver->click(QStringLiteral("controlla"));
        QCOMPARE(driver->caption(QStringLiteral("domande")), italian::questionsOne);
    }

    void resetKeepsItsEnabledState()
    {
        driver->chooseLanguage();
        driver->click(QStringLiteral("computer"));
        driver->click(QStringLiteral("pulisci"));
        QVERIFY(driver->enabled(QStringLiteral("Azzera")));
        driver->clickMenu(QString::fromUtf8("francais"));
        QVERIFY(driver->enabled(QStringLiteral("Azzera")));
        QCOMPARE(driver->caption(QStringLiteral("Azzera")), testing::textsOf(Language::French).resetText);
        QVERIFY(!driver->enabled(QStringLiteral("pulisci")));
    }

    // The emptied first addend's change handler, in the pupil's mode, writes the
    // second prompt in the new language and leaves both addend boxes open.
    void choiceAfterOneDigitOfTheFirstAddend()
    {
        driver->chooseLanguage();
        driver->pupilProblem();
        driver->type(QStringLiteral("4"));
        driver->clickMenu(QStringLiteral("English"));
        QCOMPARE(driver->caption(QStringLiteral("secondoaddendo")),
                 testing::textsOf(Language::English).writeSecondText);
        QCOMPARE(driver->caption(QStringLiteral("primoaddendo")), QString());
        for (const QString& box : {text1, text2}) {
            QVERIFY(driver->shown(box));
            QVERIFY(driver->enabled(box));
            QCOMPARE(driver->text(box), QString());
        }
        QVERIFY(driver->shown(QStringLiteral("Picture1(0)")));
        QVERIFY(driver->shown(QStringLiteral("Picture1(1)")));
        QVERIFY(driver->shown(QStringLiteral("Frame2")));
        QVERIFY(!driver->selected(QStringLiteral("sceltamia")));
        // Still the pupil's mode: a letter in the first box is undone and its
        // prompt shown again.
        driver->click(text1);
        driver->type(QStringLiteral("x"));
        QCOMPARE(driver->text(text1), QString());
        QCOMPARE(driver->caption(QStringLiteral("primoaddendo")), testing::textsOf(Language::English).writeFirstText);
    }

    void menuBarSwitchesBetweenAllLanguagesAfterTheFirstChoice()
    {
        driver->click(QStringLiteral("cmdPortuguese"));
        QVERIFY(!driver->shown(QStringLiteral("Frame3")));
        for (const Language language : testing::languages) {
            driver->clickMenu(testing::controlsOf(language).menuItem);
            QCOMPARE(driver->caption(QStringLiteral("Label4")), testing::textsOf(language).titleText);
            QVERIFY(!driver->shown(QStringLiteral("Frame3")));
        }
    }

    // A number box's own menu (a right click) speaks the chosen language,
    // whether chosen on the panel or changed on the menu bar.
    void theBoxesOwnMenuSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("panelButton");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("paste");
        QTest::newRow("Italiano") << QStringLiteral("cmdItaliano") << QString() << QStringLiteral("Incolla");
        QTest::newRow("Français") << QStringLiteral("CmdFrançais") << QString() << QStringLiteral("Coller");
        QTest::newRow("English") << QStringLiteral("CmdEnglish") << QString() << QStringLiteral("Paste");
        QTest::newRow("Español") << QStringLiteral("CmdEspañol") << QString() << QStringLiteral("Pegar");
        QTest::newRow("Português") << QStringLiteral("cmdPortuguese") << QString() << QStringLiteral("Colar");
        QTest::newRow("Italiano, then francais on the menu bar")
            << QStringLiteral("cmdItaliano") << QStringLiteral("francais") << QStringLiteral("Coller");
        QTest::newRow("Français, then English on the menu bar")
            << QStringLiteral("CmdFrançais") << QStringLiteral("English") << QStringLiteral("Paste");
    }

    void theBoxesOwnMenuSpeaksTheChosenLanguage()
    {
        QFETCH(QString, panelButton);
        QFETCH(QString, menuItem);
        QFETCH(QString, paste);
        driver->click(panelButton);
        if (!menuItem.isEmpty())
            driver->clickMenu(menuItem);
        driver->click(QStringLiteral("sceltamia"));
        const QStringList entries = driver->contextMenu(text1);
        QVERIFY2(entries.size() >= 7, qPrintable(entries.join(u", ")));
        QCOMPARE(entries[4], paste);
    }
};

QTEST_MAIN(LanguageSelectionTest)
#include "language_selection_test.moc"
