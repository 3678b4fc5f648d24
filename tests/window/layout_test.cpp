// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens: every control where the control table puts it,
// stacked and tab-ordered as listed, in the start state, with a running clock.

#include "ui/table/control_table.h"
#include "control_names.h"
#include "window_test.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using addizione::testing::nameOf;
using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace ui = addizione::ui;

class LayoutTest : public WindowTest {
    Q_OBJECT

    // The control of the window's client area that a pupil's click at the
    // middle of 'name' would reach: the top-most one there.
    QString topmostAt(const QString& name)
    {
        QWidget* widget = driver->find(name);
        QWidget* client = static_cast<QMainWindow*>(driver->window())->centralWidget();
        QWidget* hit = client->childAt(widget->mapTo(client, widget->rect().center()));
        while (hit && hit->parentWidget() != client)
            hit = hit->parentWidget();
        return hit ? hit->objectName() : QString();
    }

private slots:
    void everyControlSitsAtItsTwipsInItsContainer()
    {
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.kind == ui::Kind::Timer)
                continue;
            const QString name = nameOf(row.name);
            QWidget* widget = driver->find(name);
            const QString container = row.container.empty() ? QStringLiteral("client") : nameOf(row.container);
            QCOMPARE(widget->parentWidget()->objectName(), container);
            QCOMPARE(widget->pos(), QPoint(row.left / ui::twipsPerPixel, row.top / ui::twipsPerPixel));
            if (row.kind != ui::Kind::AutoSizeLabel)
                QCOMPARE(widget->size(), QSize(row.width / ui::twipsPerPixel, row.height / ui::twipsPerPixel));
        }
    }

    void windowCoversTheScreenFromItsTopLeftCorner()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(driver->window()->frameGeometry(), screen);
        QVERIFY(!driver->window()->isMaximized());
        QCOMPARE(driver->window()->windowTitle(), QStringLiteral(" Progetto Talvo 'Brivenza'  ADDIZIONE"));
    }

    void menuBarHoldsTheFiveLanguagesDirectly()
    {
        QMenuBar* bar = static_cast<QMainWindow*>(driver->window())->menuBar();
        QStringList names, captions;
        for (QAction* item : bar->actions()) {
            names << item->objectName();
            captions << item->text();
            QVERIFY(!item->menu());
        }
        QCOMPARE(names, (QStringList{"italiano", "francais", "English", "Spagnolo", "portoghese"}));
        QCOMPARE(captions, (QStringList{"Italiano", "Français", "English", "Español", "Portuguese"}));
    }

    void languagePanelLiesInFrontOfWhatItOverlaps()
    {
        for (const char* covered : {"pulisci", "controlla", "esegui", "Azzera", "Frame1"})
            QCOMPARE(topmostAt(QString::fromLatin1(covered)), QStringLiteral("Frame3"));
        QCOMPARE(topmostAt(QStringLiteral("esci")), QStringLiteral("esci"));
        QCOMPARE(topmostAt(QStringLiteral("giorno")), QStringLiteral("giorno"));
    }

    void bottomButtonsOverlapTheirLeftNeighbour()
    {
        driver->click(QStringLiteral("cmdItaliano"));  // takes the language panel away
        QWidget* client = static_cast<QMainWindow*>(driver->window())->centralWidget();
        const auto ownerAt = [&](int twipsLeft) {
            return client->childAt(twipsLeft / ui::twipsPerPixel, 6800 / ui::twipsPerPixel)->objectName();
        };
        QCOMPARE(ownerAt(1800), QStringLiteral("controlla"));  // over pulisci's right edge
        QCOMPARE(ownerAt(3360), QStringLiteral("esegui"));
        QCOMPARE(ownerAt(6960), QStringLiteral("Azzera"));
    }

    void tabOrderIsTheListedOne()
    {
        // Show and enable everything so that no stop is skipped.
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.kind != ui::Kind::Timer) {
                driver->find(nameOf(row.name))->show();
                driver->find(nameOf(row.name))->setEnabled(true);
            }
        }
        // Qt's usual handling of an option group: Tab stops once in each group,
        // on the first of its options in the order; arrows move inside it.
        QStringList expected;
        for (std::string_view name : ui::tabOrder()) {
            if (name != "Option2" && name != "Option3" && name != "Option4" && name != "computer")
                expected << nameOf(name);
        }
        driver->find(expected.front())->setFocus();
        QStringList reached;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            reached << driver->focusName();
            QTest::keyClick(driver->focus(), Qt::Key_Tab);
        }
        QCOMPARE(reached, expected);
        QCOMPARE(driver->focusName(), expected.front());
    }

    void startState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");  // "-" for a control without one
        const auto row = [](const char* name, bool shown, bool enabled, const char* caption) {
            QTest::newRow(name) << QString::fromUtf8(name) << shown << enabled << QString::fromUtf8(caption);
        };
        row("Frame3", true, true, "");
        row("cmdItaliano", true, true, "Italiano");
        row("CmdFrançais", true, true, "Français");
        row("CmdEnglish", true, true, "English");
        row("CmdEspañol", true, true, "Español");
        row("cmdPortuguese", true, true, "Portuguese");
        row("Label1", true, true, "       Addizioni");
        row("Label7", true, true, "        Adição");
        row("esci", true, true, "ESCI");
        row("pulisci", true, true, "");
        row("controlla", true, false, "");
        row("esegui", true, false, "");
        row("Azzera", true, false, "");
        row("Frame1", false, true, "");
        row("Option1", false, true, " ");
        row("Option4", false, true, " ");
        row("Frame2", false, true, "");
        row("sceltamia", false, true, "");
        row("computer", false, true, "");
        row("Text1", false, false, "-");
        row("Text2", false, true, "-");
        row("Text3", false, true, "-");
        row("Picture1(0)", false, true, "-");
        row("Picture1(1)", false, true, "-");
        row("Picture1(2)", false, true, "-");
        row("Label4", false, true, "");
        row("Label5", false, true, "");
        row("errori", false, true, "");
        row("domande", false, true, "");
        row("risultato", false, true, "");
        row("messGiusto", false, true, "");
        row("messaggio", false, true, "  ");
        row("primoaddendo", true, true, "");
        row("secondoaddendo", true, true, "");
        row("giorno", true, true, " ");
        row("ora", true, true, " ");
    }

    void startState()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        QFETCH(QString, caption);
        QCOMPARE(driver->shown(name), shown);
        QCOMPARE(driver->enabled(name), enabled);
        if (caption != QLatin1String("-"))
            QCOMPARE(driver->caption(name), caption);
    }

    void startStateSelectsNoOptionAndLeavesTheBoxesHoldingABlank()
    {
        for (const char* option : {"Option1", "Option2", "Option3", "Option4", "sceltamia", "computer"})
            QVERIFY(!driver->selected(QString::fromLatin1(option)));
        for (const char* box : {"Text1", "Text2", "Text3"})
            QCOMPARE(driver->text(QString::fromLatin1(box)), QStringLiteral(" "));
    }

    void focusStartsOnTheCoveredCleanButtonAndSpacePressesIt()
    {
        QCOMPARE(driver->focusName(), QStringLiteral("pulisci"));
        driver->key(Qt::Key_Space);
        // Clean before any language: the boxes emptied, shown and locked; Reset available.
        for (const char* box : {"Text1", "Text2", "Text3"}) {
            QCOMPARE(driver->text(QString::fromLatin1(box)), QString());
            QVERIFY(driver->shown(QString::fromLatin1(box)));
            QVERIFY(!driver->enabled(QString::fromLatin1(box)));
        }
        QVERIFY(driver->enabled(QStringLiteral("Azzera")));
        QTest::keyClick(driver->focus(), Qt::Key_Tab);
        QCOMPARE(driver->focusName(), QStringLiteral("Azzera"));
    }

    void tabFromCleanReachesExitThenTheLanguageButtons()
    {
        QStringList reached;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(driver->focus(), Qt::Key_Tab);
            reached << driver->focusName();
        }
        QCOMPARE(reached,
                 (QStringList{"esci", "cmdItaliano", "CmdFrançais", "CmdEnglish", "CmdEspañol", "cmdPortuguese"}));
    }

    void clockShowsTheBareTimeOfDayEverySecond()
    {
        QCOMPARE(driver->caption(QStringLiteral("ora")), QStringLiteral(" "));
        QTRY_VERIFY_WITH_TIMEOUT(driver->caption(QStringLiteral("ora")) != QLatin1String(" "), 2500);
        // Windows has no C locale: its nearest, United States English, adds
        // the time of day's designator to the same digits.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}( [AP]M)?$"))
                    .match(driver->caption(QStringLiteral("ora")))
                    .hasMatch());
    }

    void exitClosesTheWindow()
    {
        driver->click(QStringLiteral("esci"));
        QVERIFY(!driver->window()->isVisible());
    }

    void everyFontShowsTheLatin1LettersOfTheTexts()
    {
        const QString letters = QString::fromUtf8("Çáãçèéêòôõùúñ");
        for (const ui::ControlRow& row : ui::controlTable()) {
            if (row.font.face == ui::Face::None)
                continue;
            const QFontMetrics metrics(driver->find(nameOf(row.name))->font());
            for (const QChar letter : letters)
                QVERIFY2(metrics.inFont(letter), qPrintable(nameOf(row.name) + u' ' + letter));
        }
    }

    void startWindowScreenshot()
    {
        const QString folder = qEnvironmentVariable("ADDIZIONE_ARTIFACTS", QDir::tempPath());
        QVERIFY(QDir().mkpath(folder));
        const QImage image = driver->window()->grab().toImage();
        QVERIFY(image.save(folder + QStringLiteral("/start-window.png")));
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
