// SPDX-License-Identifier: GPL-3.0-or-later

// The event rules of the control adapters, on the real window built from the
// control table, with callbacks of the test's own in place of the handlers.

#include "ui/application_setup.h"
#include "ui/window.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <vector>

using addizione::testing::WindowDriver;
using addizione::ui::KeyCode;
using addizione::ui::TextBox;
using addizione::ui::Window;

class AdapterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> window;
    QLineEdit* box = nullptr;   // Text3, shown for the test
    std::vector<KeyCode> keys;  // codes the key-press callback saw
    int changes = 0;

    template <class T = QWidget>
    T* find(const char* name)
    {
        return window->widget()->findChild<T*>(QString::fromUtf8(name));
    }

    TextBox openBox()
    {
        TextBox text3 = window->textBox("Text3");
        text3.setVisible(true);
        text3.setFocus();
        return text3;
    }

private slots:
    void initTestCase() { addizione::ui::setUpApplication(); }

    void init()
    {
        window = std::make_unique<Window>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window->widget()));
        box = find<QLineEdit>("Text3");
        keys.clear();
        changes = 0;
    }

    void cleanup() { window.reset(); }

    void writingRunsTheChangeOnlyWhenTheTextDiffers()
    {
        TextBox text3 = openBox();
        QString seenInside;
        text3.onChange([&] {
            ++changes;
            seenInside = text3.text();
            if (text3.text() == QLatin1String("x"))
                text3.setText(QString());  // nested: runs this callback again
        });
        text3.setText(QStringLiteral(" "));  // already holds one blank
        QCOMPARE(changes, 0);
        text3.setText(QStringLiteral("12"));
        QCOMPARE(changes, 1);
        text3.setText(QStringLiteral("x"));
        QCOMPARE(changes, 3);
        QCOMPARE(seenInside, QString());
        QCOMPARE(text3.text(), QString());
    }

    void keyPressSeesCharacterKeysAndMayReplaceThem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("digits") << "123" << "123";
        QTest::newRow("comma acts as Backspace") << "12," << "1";
        QTest::newRow("full stop acts as Backspace") << "12." << "1";
        QTest::newRow("letters pass") << "1a" << "1a";
        // clang-format on
    }

    void keyPressSeesCharacterKeysAndMayReplaceThem()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TextBox text3 = openBox();
        text3.setText(QString());
        text3.onKeyPress([&](KeyCode& key) {
            keys.push_back(key);
            if (key == u',' || key == u'.')
                key = 8;
        });
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), expected);
        QCOMPARE(keys.size(), std::size_t(typed.size()));
        QCOMPARE(keys.back(), KeyCode(typed.back().unicode()));
    }

    void keysThatAreNotCharactersRaiseNoKeyPress()
    {
        TextBox text3 = openBox();
        text3.setText(QStringLiteral("123"));
        text3.onKeyPress([&](KeyCode& key) { keys.push_back(key); });
        box->setCursorPosition(0);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Shift, Qt::Key_Control})
            QTest::keyClick(box, key);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);  // QTest sends the text "\x7f"
        // A real X server does so too.
        WindowDriver::sendKey(box, Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(keys.size(), std::size_t(0));
        QCOMPARE(box->text(), QStringLiteral("3"));
    }

    void controlCombinationsRaiseTheirControlCode()
    {
        TextBox text3 = openBox();
        text3.onKeyPress([&](KeyCode& key) { keys.push_back(key); });
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);  // QTest's text: "v"
        // X's text: the control code itself.
        WindowDriver::sendKey(box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(keys, (std::vector<KeyCode>{22, 22, 13, 27, 8}));
    }

    // Ctrl+H raises code 8 and so acts as Backspace, as QTest sends it and as X does.
    void ctrlHActsAsBackspace()
    {
        TextBox text3 = openBox();
        text3.setText(QStringLiteral("123"));
        text3.onKeyPress([&](KeyCode& key) { keys.push_back(key); });
        box->end(false);
        QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("12"));
        WindowDriver::sendKey(box, Qt::Key_H, QStringLiteral("\b"), Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(keys, (std::vector<KeyCode>{8, 8}));
    }

    void caretSetInsideTheChangeOfATypedKeySticks()
    {
        TextBox text3 = openBox();
        text3.setText(QString());
        text3.onChange([&] { text3.setSelStart(0); });
        QTest::keyClicks(box, QStringLiteral("51"));
        QCOMPARE(box->text(), QStringLiteral("15"));
    }

    void disabledBoxRaisesNothing()
    {
        TextBox text3 = openBox();
        int clicks = 0;
        text3.onKeyPress([&](KeyCode& key) { keys.push_back(key); });
        text3.onChange([&] { ++changes; });
        text3.onClick([&] { ++clicks; });
        text3.setEnabled(false);
        QTest::keyClicks(box, QStringLiteral("12"));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(keys.size(), std::size_t(0));
        QCOMPARE(changes, 0);
        QCOMPARE(clicks, 0);
    }

    void boxClickArrivesWithTheFocusAndItsCaretSticks()
    {
        TextBox text3 = openBox();
        text3.setText(QStringLiteral("1234"));
        find("esci")->setFocus();
        bool focusedAtClick = false;
        text3.onClick([&] {
            focusedAtClick = box->hasFocus();
            text3.setSelStart(1);
        });
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QVERIFY(focusedAtClick);
        QCOMPARE(box->cursorPosition(), 1);
    }

    void unselectingRaisesNoClickAndSelectingDoes()
    {
        addizione::ui::OptionButton option = window->optionButton("sceltamia");
        auto* other = find<QRadioButton>("computer");
        auto* radio = find<QRadioButton>("sceltamia");
        window->frame("Frame2").setVisible(true);
        int clicks = 0;
        option.onClick([&] { ++clicks; });
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QCOMPARE(clicks, 1);
        QVERIFY(radio->isChecked());
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QCOMPARE(clicks, 1);  // already selected
        option.unselect();
        QVERIFY(!radio->isChecked());
        QCOMPARE(clicks, 1);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, other->height() / 2));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QVERIFY(!other->isChecked());  // one group
        QCOMPARE(clicks, 2);
    }

    void enterAndSpaceClickAFocusedButton()
    {
        addizione::ui::CommandButton button = window->commandButton("esci");
        int clicks = 0;
        button.onClick([&] { ++clicks; });
        auto* esci = find<QPushButton>("esci");
        esci->setFocus();
        QTest::keyClick(esci, Qt::Key_Return);
        QTest::keyClick(esci, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(esci, Qt::Key_Space);
        QCOMPARE(clicks, 3);
        button.setEnabled(false);
        QTest::mouseClick(esci, Qt::LeftButton);
        QCOMPARE(clicks, 3);
    }

    void lockingOrHidingTheFocusedControlLeavesTheFocusWithNoControl()
    {
        TextBox text3 = openBox();
        QVERIFY(box->hasFocus());
        text3.setEnabled(false);
        QCOMPARE(QApplication::focusWidget(), nullptr);

        find("cmdItaliano")->setFocus();
        window->frame("Frame3").setVisible(false);  // the button goes with its panel
        QCOMPARE(QApplication::focusWidget(), nullptr);

        find("pulisci")->setFocus();
        window->commandButton("pulisci").setEnabled(false);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(window->widget(), Qt::Key_Tab);  // Tab starts the order again
        QVERIFY(QApplication::focusWidget() != nullptr);
    }

    void autoSizeLabelTakesItsCaptionsSizeFromItsCorner()
    {
        addizione::ui::Label label = window->label("messGiusto");
        auto* widget = find<QLabel>("messGiusto");
        const QPoint corner = widget->pos();
        label.setCaption(QStringLiteral("L'operazione era giusta: 123 + 456 = 579"));
        QCOMPARE(widget->pos(), corner);
        QCOMPARE(widget->size(), widget->sizeHint());
        QVERIFY(widget->width() > widget->fontMetrics().horizontalAdvance(QStringLiteral("L'operazione")));
    }

    void timerTicksOnlyWithAnInterval()
    {
        addizione::ui::Timer timer = window->timer("Timer1");
        int ticks = 0;
        timer.onTick([&] { ++ticks; });
        QVERIFY(!QTest::qWaitFor([&] { return ticks > 0; }, 60));
        timer.setInterval(10);
        QTRY_VERIFY(ticks >= 2);
        timer.setInterval(0);
        const int stopped = ticks;
        QVERIFY(!QTest::qWaitFor([&] { return ticks != stopped; }, 40));
    }
};

QTEST_MAIN(AdapterTest)
#include "adapter_test.moc"
