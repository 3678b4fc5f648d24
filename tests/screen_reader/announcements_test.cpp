// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears as the program speaks to the pupil: the prompts
// beside the boxes, the praise of a right answer, the wrong-answer message and
// the sum, each as it changes; and nothing from the other labels. Run in a
// session with the accessibility bus (run_in_session.sh --accessibility-bus),
// so that Qt's accessibility is active as under a real screen reader.

#include "tests/support/italian.h"
#include "window_test.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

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
    if (event->type() != QAccessible::Alert)
        return;
    QAccessibleInterface* control = event->accessibleInterface();
    alerts().push_back({event->object() ? event->object()->objectName() : QString(),
                        control ? control->text(QAccessible::Name) : QString()});
}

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
        // Qt switches its accessibility on once the bus answers.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "Qt's accessibility is not active: run in a session with --accessibility-bus", 10000);
        bridge = QAccessible::installUpdateHandler(&listen);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(bridge); }

    void init()
    {
        openWindow();
        QCoreApplication::processEvents();
        alerts().clear();
    }

    // What was said after the last step, once the step's handlers have run
    // and the event loop has turned, as between two steps of a pupil.
    std::vector<Heard> said()
    {
        QCoreApplication::processEvents();
        std::vector<Heard> heard;
        heard.swap(alerts());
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
