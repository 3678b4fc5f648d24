// SPDX-License-Identifier: GPL-3.0-or-later
// What a real screen reader says to a pupil who cannot see the window: Orca,
// run beside the program by with_orca.sh, writes every line it would speak to
// its log. A whole problem is worked with the keyboard alone, as X sends the
// keys: a language from the panel, the computer's numbers within 20, the sum
// digit by digit and Check; a wrong answer and Execute; then the pupil's own
// numbers, with a first addend of 0 sent back by a click in the second box.

#include "tests/support/expected_texts.h"
#include "window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace testing = addizione::testing;

namespace {

constexpr int sayMs = 60000;  // Orca works through a language choice's relabelling in seconds

// The lines Orca has spoken, read from its log as it grows.
class Speech {
public:
    explicit Speech(const QString& path) : log_(path) {}

    // Waits until Orca has said something that contains 'fragment' (blanks
    // simplified), and returns whether it did. Lines heard on the way are kept.
    bool waitFor(const QString& fragment, int ms = sayMs)
    {
        const QString wanted = fragment.simplified();
        QElapsedTimer timer;
        timer.start();
        do {
            read();
            for (qsizetype i = searched_; i < heard_.size(); ++i) {
                if (heard_[i].contains(wanted)) {
                    searched_ = i + 1;
                    return true;
                }
            }
            QTest::qWait(50);
        } while (timer.elapsed() < ms);
        return false;
    }

    // Everything heard since the last look, as lines; marks them as searched.
    QStringList fresh()
    {
        read();
        const QStringList lines = heard_.mid(searched_);
        searched_ = heard_.size();
        return lines;
    }

    QString all(qsizetype from = 0) const { return heard_.mid(from).join(QStringLiteral(" | ")); }
    qsizetype count() const { return heard_.size(); }

private:
    void read()
    {
        if (!log_.isOpen() && !log_.open(QIODevice::ReadOnly))
            return;
        static const QRegularExpression spoken(QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*\\{"));
        pending_ += log_.readAll();
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
            const auto match = spoken.match(line);
            if (match.hasMatch())
                heard_ << match.captured(1).simplified();
        }
    }

    QFile log_;
    QByteArray pending_;
    QStringList heard_;
    qsizetype searched_ = 0;
};

// One key as X sends it, to the window with the keyboard focus.
void press(const QString& key)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    xdotool.waitForFinished(5000);
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* control = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return control ? control->text(QAccessible::Name) : QString();
}

}  // namespace

class OrcaTest : public WindowTest {
    Q_OBJECT

public:
    // The test opens the window once Orca listens.
    OrcaTest() : WindowTest({.openedByTheTest = true}) {}

private:
    std::unique_ptr<Speech> speech;

    // Presses a key and waits for Orca to say 'fragment'.
    bool pressAndHear(const QString& key, const QString& fragment)
    {
        press(key);
        return speech->waitFor(fragment);
    }

    // Tab, as often as it takes, until the control named 'name' has the
    // focus; each control reached is waited for until Orca has named it, so
    // that no key runs ahead of what the pupil hears.
    bool tabTo(const QString& name)
    {
        for (int tab = 0; tab < 25; ++tab) {
            QWidget* before = QApplication::focusWidget();
            press(QStringLiteral("Tab"));
            // X hands the key over in its own time.
            if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, 2000))
                continue;
            const QString focusName = accessibleName(QApplication::focusWidget());
            if (focusName.trimmed().isEmpty())
                continue;
            if (!speech->waitFor(focusName))
                return false;
            if (focusName.contains(name))
                return true;
        }
        return false;
    }

    void typeKeys(const QString& keys)
    {
        for (const QChar key : keys)
            press(QString(key));
    }

private slots:
    void initTestCase()
    {
        const QString log = qEnvironmentVariable("ADDIZIONE_ORCA_LOG");
        if (log.isEmpty())
            QSKIP("run through with_orca.sh, beside Orca");
        speech = std::make_unique<Speech>(log);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    void aWholeProblemIsSpoken_data()
    {
        QTest::addColumn<testing::Language>("chosen");
        QTest::newRow("Italian") << testing::Language::Italian;
        // Orca takes minutes a language on two cores: English on request.
        if (qEnvironmentVariableIsSet("ADDIZIONE_ORCA_ENGLISH"))
            QTest::newRow("English") << testing::Language::English;
    }

    void aWholeProblemIsSpoken()
    {
        QFETCH(testing::Language, chosen);
        // What Orca says of each text: its words, without the blanks around them.
        const testing::ExpectedTexts& texts = testing::textsOf(chosen);
        const QString language = testing::controlsOf(chosen).buttonCaption;
        const QString hint = texts.chooseHintText.trimmed();      // said once the language is chosen
        const QString pupilOption = texts.iChooseText.trimmed();  // the pupil's own numbers
        const QString computerOption = texts.pcChoosesText.trimmed();
        const QString within1000 = texts.within1000Text.trimmed();
        const QString within20 = texts.within20Text.trimmed();
        const QString writeResult = texts.writeResultText.trimmed();
        const QString nowCheck = texts.nowCheckText.trimmed();
        const QString check = texts.checkText.trimmed();
        const QString questions = texts.questionsWord.trimmed();
        const QString right = texts.rightText.trimmed();
        const QString wrong = texts.wrongText.trimmed();
        const QString mistakes = texts.errorsWord.trimmed();
        const QString execute = texts.executeText.trimmed();
        const QString sumIs = texts.sumIsText.trimmed();
        const QString writeFirst = texts.writeFirstText.trimmed();
        const QString writeSecond = texts.writeSecondText.trimmed();

        const qsizetype before = speech->count();
        openWindow();
        const auto failed = [&](const char* step) {
            return QStringLiteral("%1; Orca said: %2").arg(QLatin1String(step), speech->all(before)).toUtf8();
        };

        // Orca has taken in the new window once it names the control with
        // the focus (Clean, behind the language panel).
        QVERIFY2(speech->waitFor(QStringLiteral("push button"), 180000), failed("the window").constData());

        // A language from the panel; the hint leads on.
        QVERIFY2(tabTo(language), failed("the language button").constData());
        QVERIFY2(pressAndHear(QStringLiteral("space"), hint), failed("the hint").constData());

        // The computer's numbers within 20.
        QVERIFY2(tabTo(pupilOption), failed("the Choice panel").constData());
        QVERIFY2(pressAndHear(QStringLiteral("Down"), computerOption), failed("the computer's option").constData());
        press(QStringLiteral("space"));
        QTRY_VERIFY(driver->selected(QStringLiteral("computer")));
        QVERIFY2(tabTo(within1000), failed("the range panel").constData());
        QVERIFY2(pressAndHear(QStringLiteral("Up"), QStringLiteral("100")), failed("within 100").constData());
        QVERIFY2(pressAndHear(QStringLiteral("Up"), within20), failed("within 20").constData());
        QVERIFY2(pressAndHear(QStringLiteral("space"), writeResult), failed("the result prompt").constData());

        // The sum, digit by digit, and Check.
        const QString first = driver->text(QStringLiteral("Text1"));
        const QString second = driver->text(QStringLiteral("Text2"));
        const int sum = first.toInt() + second.toInt();
        typeKeys(driver->keysForSum());
        QVERIFY2(speech->waitFor(nowCheck), failed("the prompt to check").constData());
        QVERIFY2(tabTo(check), failed("Check").constData());
        press(QStringLiteral("space"));
        QVERIFY2(speech->waitFor(questions + QStringLiteral(" 1")), failed("the question count").constData());
        QVERIFY2(speech->waitFor(QStringLiteral("%1 %2 + %3 = %4").arg(right, first, second).arg(sum)),
                 failed("the praise").constData());

        // A wrong answer on a new draw within 20, and Execute. Tab reaches
        // the range panel at the range chosen last.
        QVERIFY2(tabTo(within20), failed("the range panel again").constData());
        press(QStringLiteral("space"));
        QVERIFY2(speech->waitFor(writeResult), failed("the result prompt again").constData());
        const int wrongSum =
            driver->text(QStringLiteral("Text1")).toInt() + driver->text(QStringLiteral("Text2")).toInt();
        typeKeys(QStringLiteral("0"));
        QVERIFY2(tabTo(check), failed("Check again").constData());
        press(QStringLiteral("space"));
        QVERIFY2(speech->waitFor(mistakes + QStringLiteral(" 1")), failed("the error count").constData());
        QVERIFY2(speech->waitFor(questions + QStringLiteral(" 2")), failed("the question count").constData());
        QVERIFY2(speech->waitFor(wrong), failed("the wrong-answer message").constData());
        QVERIFY2(tabTo(execute), failed("Execute").constData());
        QVERIFY2(pressAndHear(QStringLiteral("space"), QStringLiteral("%1 %2").arg(sumIs).arg(wrongSum)),
                 failed("the sum").constData());

        // The pupil's own numbers: a first addend of 0 is sent back by a click
        // in the second box, to the emptied first box. Orca does not name the
        // box again (the focus comes back to where it was); what it says is
        // the second prompt, which stays on the screen as it was.
        // Up selects the pupil's option, whose handler puts the focus in the
        // first box; Orca says the first prompt (it does not name the box the
        // handler moved the focus to, as after Space).
        QVERIFY2(tabTo(computerOption), failed("the Choice panel again").constData());
        press(QStringLiteral("Up"));
        QTRY_VERIFY(driver->selected(QStringLiteral("sceltamia")));
        QCOMPARE(QApplication::focusWidget(), driver->find(QStringLiteral("Text1")));
        QVERIFY2(speech->waitFor(writeFirst), failed("the first prompt").constData());
        typeKeys(QStringLiteral("0"));
        QTRY_COMPARE(driver->text(QStringLiteral("Text1")), QStringLiteral("0"));  // X has handed the key over
        QTRY_VERIFY(driver->enabled(QStringLiteral("Text2")));
        driver->click(QStringLiteral("Text2"));
        QVERIFY2(speech->waitFor(writeSecond), failed("sent back").constData());
        QCOMPARE(driver->text(QStringLiteral("Text1")), QString());
        QCOMPARE(QApplication::focusWidget(), driver->find(QStringLiteral("Text1")));
        qInfo().noquote() << "Orca said:" << speech->all(before);
    }
};

QTEST_MAIN(OrcaTest)
#include "orca_test.moc"
