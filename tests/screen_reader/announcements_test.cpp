// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears as the program speaks to the pupil: the prompts
// beside the boxes, the praise of a right answer, the wrong-answer message and
// the sum, each as it changes; and nothing from the other labels. Run in a
// session with the accessibility bus (run_in_session.sh --accessibility-bus),
// so that Qt's accessibility is active as under a real screen reader. On
// Windows, run under Wine in a prefix whose system folder has the recording
// uiautomationcore.dll (tests/windows/doubles): what is heard there is the
// UI Automation notifications it wrote down, and no alert of Qt's, which
// Windows would only chime for.

#include "tests/support/italian.h"
#include "window_test.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace italian = addizione::testing::italian;

namespace {

struct Heard {
    QString control;
    QString name;  // the control's accessible name as the event went out
    bool operator==(const Heard&) const = default;
};

// Qt takes the update handler as a plain function: it records the alerts into
// this program's one list.
std::vector<Heard>& alerts()
{
    static std::vector<Heard> heard;
    return heard;
}

void listen(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Alert) {
        QAccessibleInterface* control = event->accessibleInterface();
        alerts().push_back({event->object() ? event->object()->objectName() : QString(),
                            control ? control->text(QAccessible::Name) : QString()});
    }
#ifdef Q_OS_WIN
    // Every event goes on to Qt's own bridge to UI Automation, as under a
    // screen reader: whatever it raises is heard too.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
#endif
}

#ifdef Q_OS_WIN
// The notifications in the double's file, as they come. Each must be of the
// kind Other (4), processed All (2), or ImportantAll (0) for a verdict, from
// an element named as it reads and hosted in the window; one that is not is
// heard from "unexpected", with the whole line.
class Notifications {
public:
    bool open()
    {
        // A file of this run's own: the double appends to it.
        file_.setFileName(qEnvironmentVariable("ADDIZIONE_UIA_RECORD"));
        return file_.open(QIODevice::ReadWrite | QIODevice::Truncate);
    }

    std::vector<Heard> fresh(const QString& windowTitle)
    {
        std::vector<Heard> heard;
        for (const QByteArray& bytes : file_.readAll().split('\n')) {
            if (bytes.isEmpty())
                continue;
            const QString line = QString::fromUtf8(bytes);
            const QStringList columns = line.split(u'\t');
            const bool verdict = columns.value(4) == u"messGiusto" || columns.value(4) == u"messaggio";
            const bool right = columns.size() == 7 && columns[0] == u"4" && columns[1] == (verdict ? u"0" : u"2") &&
                               columns[3] == columns[2] && columns[5] == windowTitle;
            heard.push_back(right ? Heard{columns[4], columns[2]} : Heard{QStringLiteral("unexpected"), line});
        }
        return heard;
    }

private:
    QFile file_;
};
#endif

char* describe(const std::vector<Heard>& heard)
{
    QStringList lines;
    for (const Heard& alert : heard)
        lines << alert.control + QStringLiteral(": \"") + alert.name + u'"';
    return qstrdup(qPrintable(lines.join(QStringLiteral(", "))));
}

}  // namespace

namespace QTest {
template <>
char* toString(const std::vector<Heard>& heard)
{
    return describe(heard);
}
}  // namespace QTest

class AnnouncementsTest : public WindowTest {
    Q_OBJECT

public:
    AnnouncementsTest() : WindowTest({.chosenLanguage = QStringLiteral("cmdItaliano")}) {}

private:
    QAccessible::UpdateHandler bridge = nullptr;
#ifdef Q_OS_WIN
    Notifications notifications;
#endif

    // Italian, the computer's numbers 9 and 5, the sum typed as the pupil
    // types it: 14 has more digits than the addends, so 1 then 4.
    void answerNineAndFive(const QString& keys)
    {
        driver->computerProblem(9, 5);
        QCOMPARE(driver->focus(), driver->find("Text3"));
        driver->type(keys);
    }

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QVERIFY2(notifications.open(), "no notifications recorded: run with the recording uiautomationcore.dll");
#else
        // Qt switches its accessibility on once the bus answers.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "Qt's accessibility is not active: run in a session with --accessibility-bus", 10000);
#endif
        bridge = QAccessible::installUpdateHandler(&listen);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(bridge); }

    void init()
    {
        openWindow();
#ifdef Q_OS_WIN
        // A screen reader's first question to the window, which no client
        // under Wine asks: Qt's accessibility and its bridge are active from
        // then on.
        constexpr LPARAM uiaRootObjectId = -25;
        SendMessageW(reinterpret_cast<HWND>(driver->window()->winId()), WM_GETOBJECT, 0, uiaRootObjectId);
        QVERIFY(QAccessible::isActive());
#endif
        said();
    }

    // What was said after the last step, once the step's handlers have run
    // and the event loop has turned, as between two steps of a pupil.
    std::vector<Heard> said()
    {
        QCoreApplication::processEvents();
        std::vector<Heard> heard;
        heard.swap(alerts());
#ifdef Q_OS_WIN
        for (Heard& alert : heard)
            alert.control.prepend(QStringLiteral("chime for "));
        const std::vector<Heard> notified = notifications.fresh(driver->window()->windowTitle());
        heard.insert(heard.begin(), notified.begin(), notified.end());
#endif
        return heard;
    }

    // The same praise twice is said twice (a new problem blanks the label in
    // between): a pupil who cannot see the label hears every verdict, with
    // the counters beside it, and then the hint that leads to the next one.
    void everyPraiseIsAnnounced()
    {
        const Heard praise{QStringLiteral("messGiusto"), QStringLiteral("L'operazione era giusta: 9 + 5 = 14")};
        const std::vector<Heard> expected{
            {QStringLiteral("errori"), QStringLiteral("Errori 0")},
            {QStringLiteral("domande"), QStringLiteral("Domande 1")},
            praise,
            {QStringLiteral("Label5"), QStringLiteral("I numeri li scegli tu oppure il computer")},
        };
        answerNineAndFive(QStringLiteral("14"));
        QCOMPARE(driver->text("Text3"), QStringLiteral("14"));
        said();
        driver->click("controlla");
        QCOMPARE(said(), expected);

        answerNineAndFive(QStringLiteral("14"));
        said();
        driver->click("controlla");
        const std::vector<Heard> again = said();
        QVERIFY(std::ranges::find(again, praise) != again.end());
    }

    void aWrongAnswerAndThenTheSumAreAnnounced()
    {
        answerNineAndFive(QStringLiteral("3"));
        said();
        driver->click("controlla");
        const std::vector<Heard> wrong{
            {QStringLiteral("errori"), QStringLiteral("Errori   1")},
            {QStringLiteral("domande"), QStringLiteral("Domande 1")},
            {QStringLiteral("messaggio"), italian::wrong},
        };
        QCOMPARE(said(), wrong);
        driver->click("esegui");
        const std::vector<Heard> sum{{QStringLiteral("messaggio"), QStringLiteral("La somma è 14")}};
        QCOMPARE(said().front(), sum.front());
    }

    // The pupil's own problem, from the first prompt to " ora controlla",
    // which the second digit leaves as it was and so does not repeat.
    void promptsAreAnnouncedAsTheyChange()
    {
        std::vector<Heard> heard;
        const auto step = [&](auto action) {
            action();
            const std::vector<Heard> now = said();
            heard.insert(heard.end(), now.begin(), now.end());
        };
        step([&] { driver->click("sceltamia"); });
        step([&] { driver->type("9"); });
        step([&] { driver->click("Text2"); });
        step([&] { driver->type("5"); });
        step([&] { driver->click("Text3"); });
        step([&] { driver->type("1"); });
        step([&] { driver->type("4"); });
        QCOMPARE(driver->text("Text3"), QStringLiteral("14"));
        const std::vector<Heard> expected{
            {QStringLiteral("Label5"), italian::texts.chooseHintText},
            {QStringLiteral("primoaddendo"), italian::writeFirst},
            {QStringLiteral("secondoaddendo"), italian::writeSecond},
            {QStringLiteral("risultato"), italian::writeResult},
            {QStringLiteral("risultato"), italian::nowCheck},
        };
        QCOMPARE(heard, expected);
    }

    // A label that a handler shows and hides again, or writes over, is not
    // said: a language choice empties the boxes, which shows the result
    // prompt for a moment. Only the hint, in the new language, is said.
    void whatAHandlerTakesBackIsNotSaid()
    {
        driver->clickMenu("English");
        const std::vector<Heard> expected{
            {QStringLiteral("Label5"),
             addizione::testing::textsOf(addizione::testing::Language::English).chooseHintText},
        };
        QCOMPARE(said(), expected);
    }
};

QTEST_MAIN(AnnouncementsTest)
#include "announcements_test.moc"
