// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever reaches the three number boxes: every 16-bit character code, a
// mebibyte pasted through the box's own menu, text from an input method and
// text dropped with the mouse. No crash, no hang, and the box ends as the
// rules say: a digit stays, anything else is undone; text that arrives without
// a key is kept when the last key was a digit and emptied otherwise.

#include "tests/support/italian.h"
#include "window_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace italian = addizione::testing::italian;

namespace {

void sendCharacter(QWidget* target, char16_t code)
{
    WindowDriver::sendKey(target, Qt::Key_unknown, QString(QChar{code}));
}

bool isDigit(char16_t code) { return code >= u'0' && code <= u'9'; }

// The pupil's mode with 12 + 34 typed and the result box opened by a click.
void openPupilProblem(WindowDriver& driver)
{
    driver.chooseLanguage();
    driver.pupilProblem(QStringLiteral("12"), QStringLiteral("34"));
}

}  // namespace

class BadInputTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyCharacterCodeInAnOpenAddendBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("Text1") << "Text1";
        QTest::newRow("Text2") << "Text2";
    }

    void everyCharacterCodeInAnOpenAddendBox()
    {
        QFETCH(QString, box);
        driver->chooseLanguage();
        driver->pupilProblem();
        if (box == QLatin1String("Text2")) {
            driver->type(QStringLiteral("7"));
            driver->click(box);
        }
        auto* edit = driver->find<QLineEdit>(box);
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            sendCharacter(edit, char16_t(code));
            const QString expected = isDigit(char16_t(code)) ? QString(QChar(char16_t(code))) : QString();
            if (edit->text() != expected)
                QFAIL(qPrintable(QStringLiteral("code %1 left \"%2\"").arg(int(code)).arg(edit->text())));
            if (!edit->text().isEmpty()) {
                QTest::keyClick(edit, Qt::Key_Backspace);  // the whole box empties
                QCOMPARE(edit->text(), QString());
            }
            QVERIFY(edit->isEnabled());
        }
    }

    void everyCharacterCodeInTheResultBox_data()
    {
        QTest::addColumn<bool>("pupilMode");
        QTest::newRow("computer's problem") << false;
        QTest::newRow("pupil's problem") << true;
    }

    void everyCharacterCodeInTheResultBox()
    {
        QFETCH(bool, pupilMode);
        if (pupilMode) {
            openPupilProblem(*driver);
        } else {
            driver->chooseLanguage();
            driver->computerProblem(12, 34);
        }
        auto* result = driver->find<QLineEdit>(QStringLiteral("Text3"));
        const QString first = driver->text(QStringLiteral("Text1"));
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            sendCharacter(result, char16_t(code));
            const QString expected = isDigit(char16_t(code)) ? QString(QChar(char16_t(code))) : QString();
            if (result->text() != expected)
                QFAIL(qPrintable(QStringLiteral("code %1 left \"%2\"").arg(int(code)).arg(result->text())));
            if (!result->text().isEmpty())
                driver->click(QStringLiteral("Text3"));  // a click empties the box
            QVERIFY(result->isEnabled());
        }
        QCOMPARE(driver->text(QStringLiteral("Text1")), first);
    }

    void keysInALockedBoxChangeNothing()
    {
        driver->chooseLanguage();
        driver->computerProblem(12, 34);
        auto* first = driver->find<QLineEdit>(QStringLiteral("Text1"));
        for (char32_t code = 0; code <= 0xFFFF; code += 7)
            sendCharacter(first, char16_t(code));
        QCOMPARE(first->text(), QStringLiteral("12"));
    }

    void textWithoutAKeyIsJudgedByTheLastKey_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        const QString mebibyte(1 << 20, u'7');
        // clang-format off
        QTest::newRow("paste of a mebibyte") << "paste" << mebibyte;
        QTest::newRow("paste of letters") << "paste" << "abc";
        QTest::newRow("input method") << "input method" << "42";
        QTest::newRow("drop") << "drop" << "1.2.3";
        // clang-format on
    }

    void textWithoutAKeyIsJudgedByTheLastKey()
    {
        QFETCH(QString, way);
        QFETCH(QString, text);
        const auto deliver = [&](QLineEdit* box) {
            if (way == QLatin1String("paste"))
                WindowDriver::pasteThroughMenu(box, text);
            else if (way == QLatin1String("input method"))
                WindowDriver::commitFromInputMethod(box, text);
            else
                WindowDriver::dropOn(box, text);
        };

        openPupilProblem(*driver);
        auto* result = driver->find<QLineEdit>(QStringLiteral("Text3"));

        driver->type(QStringLiteral("6"));  // a digit last: what arrives stays
        deliver(result);
        QVERIFY(result->text().size() > 1);
        QVERIFY(result->text().contains(text.left(3)));
        driver->window()->repaint();
        driver->click(QStringLiteral("controlla"));  // judged without trouble
        QCOMPARE(driver->caption(QStringLiteral("domande")), italian::questionsOne);

        driver->click(QStringLiteral("Text3"));
        driver->key(Qt::Key_Escape);  // not a digit last: what arrives is undone
        deliver(result);
        QCOMPARE(result->text(), QString());
    }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
