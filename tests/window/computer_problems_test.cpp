// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's problems: the computer option opens the range panel, a range
// draws two addends into the locked boxes and opens the result box.

#include "exercise/random_source.h"
#include "tests/support/italian.h"
#include "control_names.h"
#include "window_test.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

using addizione::testing::WindowDriver;
using addizione::testing::WindowTest;
namespace italian = addizione::testing::italian;
using namespace addizione::testing::controls;

namespace {
const QStringList ranges{"Option1", "Option2", "Option3", "Option4"};

struct Problem {
    QString first, second;
    bool operator==(const Problem&) const = default;
};

// Every text written into a box, as its change handler sees it.
class BoxWrites {
public:
    BoxWrites(WindowDriver& driver, const QString& box)
        : connection_(QObject::connect(driver.find<QLineEdit>(box), &QLineEdit::textChanged,
                                       [this](const QString& text) { writes.push_back(text); }))
    {
    }
    ~BoxWrites() { QObject::disconnect(connection_); }
    BoxWrites(const BoxWrites&) = delete;
    BoxWrites& operator=(const BoxWrites&) = delete;

    std::vector<QString> writes;

private:
    QMetaObject::Connection connection_;
};
}  // namespace

class ComputerProblemsTest : public WindowTest {
    Q_OBJECT

public:
    ComputerProblemsTest() : WindowTest({.chosenLanguage = QStringLiteral("cmdItaliano")}) {}

private:
    Problem onScreen() const { return {driver->text(text1), driver->text(text2)}; }

    // A language, the computer's mode, and the ranges in the order given.
    static std::vector<Problem> drawsOfAFreshStart(const QStringList& order)
    {
        WindowDriver fresh;
        fresh.chooseLanguage();
        fresh.click(QStringLiteral("computer"));
        std::vector<Problem> problems;
        for (const QString& range : order) {
            fresh.click(range);
            problems.push_back({fresh.text(text1), fresh.text(text2)});
            fresh.click(QStringLiteral("pulisci"));  // unselects the range for the next turn
        }
        return problems;
    }

    // In the computer's mode Clean leaves the first addend box locked and
    // writes no prompt for it, as it would for the pupil's numbers.
    void expectTheComputersMode()
    {
        driver->click(clean);
        QVERIFY(!driver->enabled(text1));
        QCOMPARE(driver->caption(QStringLiteral("primoaddendo")), QString());
    }

private slots:
    void computerOptionOpensTheRangesAndDrawsNothing()
    {
        driver->click(QStringLiteral("computer"));
        for (const QString& box : {text1, text2, text3}) {
            QVERIFY(driver->shown(box));
            QVERIFY(!driver->enabled(box));
            QCOMPARE(driver->text(box), QString());
        }
        QCOMPARE(driver->caption(QStringLiteral("primoaddendo")), QString());
        QCOMPARE(driver->caption(QStringLiteral("secondoaddendo")), QString());
        QVERIFY(!driver->shown(resultPrompt));
        QVERIFY(driver->shown(rangePanel));
        QCOMPARE(driver->caption(rangePanel), QStringLiteral("Sceglie il pc"));
        const QStringList captions{"Entro 10", "Entro 20", "Entro 100", "Entro 1000"};
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            QVERIFY(driver->shown(ranges[i]));
            QVERIFY(!driver->selected(ranges[i]));
            QCOMPARE(driver->caption(ranges[i]), captions[i]);
        }
        QVERIFY(driver->enabled(QStringLiteral("pulisci")));
        QVERIFY(!driver->enabled(check));
        QVERIFY(!driver->enabled(execute));
        QVERIFY(!driver->shown(praise));
        QCOMPARE(driver->focusName(), QStringLiteral("computer"));  // where the click put it
        expectTheComputersMode();
    }

    void rangeDrawsAProblemAndOpensTheResultBox()
    {
        driver->click(QStringLiteral("computer"));
        driver->click(QStringLiteral("Option2"));
        QVERIFY(!driver->text(text1).isEmpty());
        QVERIFY(!driver->text(text2).isEmpty());
        QVERIFY(!driver->enabled(text1));
        QVERIFY(!driver->enabled(text2));
        QVERIFY(driver->enabled(text3));
        QCOMPARE(driver->text(text3), QString());
        QCOMPARE(driver->focusName(), text3);
        QVERIFY(driver->shown(resultPrompt));
        QCOMPARE(driver->caption(resultPrompt), italian::writeResult);
        QCOMPARE(driver->caption(QStringLiteral("secondoaddendo")), QString());
        QVERIFY(!driver->enabled(check));
    }

    // Two starts of the program give the same problems for the same choices.
    void everyStartDrawsTheSameProblems()
    {
        driver.reset();
        const QStringList order{"Option1", "Option2", "Option3", "Option4", "Option1", "Option4"};
        const std::vector<Problem> first = drawsOfAFreshStart(order);
        const std::vector<Problem> second = drawsOfAFreshStart(order);
        QCOMPARE(first.size(), std::size_t(order.size()));
        QVERIFY(first == second);
    }

    void drawsStayInTheirRange_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lowest");  // smaller draws are drawn again
        QTest::newRow("within 10") << "Option1" << 10 << 1;
        QTest::newRow("within 20") << "Option2" << 20 << 1;
        QTest::newRow("within 100") << "Option3" << 100 << 10;
        QTest::newRow("within 1000") << "Option4" << 1000 << 100;
    }

    // Every draw, rejected or not, is written into its box and takes one value
    // of the source; the accepted ones are plain digits within the range.
    void drawsStayInTheirRange()
    {
        QFETCH(QString, range);
        QFETCH(int, upper);
        QFETCH(int, lowest);
        driver->click(QStringLiteral("computer"));
        addizione::exercise::RandomSource model;  // the window's source as it starts
        const QRegularExpression plainDigits(QStringLiteral("^[1-9][0-9]*$"));
        int rejected = 0;
        bool upperSeen = false;
        for (int turn = 0; turn < 250; ++turn) {
            BoxWrites first(*driver, text1);
            BoxWrites second(*driver, text2);
            driver->click(range);
            for (const BoxWrites* box : {&first, &second}) {
                QVERIFY(!box->writes.empty());
                for (std::size_t i = 0; i < box->writes.size(); ++i) {
                    const QString& written = box->writes[i];
                    QVERIFY2(plainDigits.match(written).hasMatch(), qPrintable(written));
                    QCOMPARE(written.toInt(), addizione::exercise::drawAddend(upper, model.next()));
                    QCOMPARE(written.toInt() < lowest, i + 1 < box->writes.size());
                }
                rejected += int(box->writes.size()) - 1;
                upperSeen = upperSeen || box->writes.back().toInt() == upper;
            }
            QVERIFY(driver->text(text1).toInt() >= lowest && driver->text(text1).toInt() <= upper);
            QVERIFY(driver->text(text2).toInt() >= lowest && driver->text(text2).toInt() <= upper);
            driver->click(QStringLiteral("pulisci"));
        }
        QCOMPARE(rejected > 0, lowest > 1);
        if (upper <= 100)  // 1000 is too rare for this many turns; the logic tests cover it
            QVERIFY(upperSeen);
    }

    void drawnNineShowsAsTheDigitAlone()
    {
        driver->click(QStringLiteral("computer"));
        for (int turn = 0; turn < 100; ++turn) {
            driver->click(QStringLiteral("Option1"));
            if (driver->text(text1) == QLatin1String("9") || driver->text(text2) == QLatin1String("9"))
                return;
            driver->click(QStringLiteral("pulisci"));
        }
        QFAIL("no 9 drawn in 100 problems within 10");
    }

    void anotherRangeWhileTheSumIsHalfTypedStartsAfresh()
    {
        driver->click(QStringLiteral("computer"));
        driver->click(QStringLiteral("Option4"));
        const Problem before = onScreen();
        driver->type(QStringLiteral("12"));
        QVERIFY(driver->enabled(check));
        driver->click(QStringLiteral("Option3"));
        QVERIFY(!(onScreen() == before));
        QCOMPARE(driver->text(text3), QString());
        QCOMPARE(driver->focusName(), text3);
        QVERIFY(!driver->enabled(check));
        QVERIFY(!driver->enabled(execute));
        QVERIFY(driver->shown(resultPrompt));
        QCOMPARE(driver->caption(resultPrompt), italian::writeResult);
    }

    // From a selected range, an arrow key selects its neighbour above or below
    // as a click does: a new problem, the focus in the result box, where a
    // digit typed next goes.
    void anArrowKeyChoosesTheNeighbouringRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Up from Within 1000") << "Option4" << Qt::Key_Up << "Option3";
        QTest::newRow("Down from Within 10") << "Option1" << Qt::Key_Down << "Option2";
        QTest::newRow("Up from Within 20") << "Option2" << Qt::Key_Up << "Option1";
    }

    void anArrowKeyChoosesTheNeighbouringRange()
    {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(QString, to);
        driver->click(QStringLiteral("computer"));
        driver->click(from);
        // From the result box round to the range panel, which takes the focus
        // at the range chosen.
        QVERIFY(driver->tabTo(from));
        const Problem before = onScreen();

        driver->key(key);
        QVERIFY(driver->selected(to));
        QVERIFY(!driver->selected(from));
        QVERIFY(!(onScreen() == before));
        QCOMPARE(driver->focus(), driver->find(text3));
        driver->type(QStringLiteral("7"));
        QCOMPARE(driver->text(text3), QStringLiteral("7"));
        QCOMPARE(driver->caption(resultPrompt), italian::nowCheck);
        // Tab comes back to the panel at the range now chosen.
        QVERIFY(driver->tabTo(to));
    }

    // Emptying the result box puts the idle text on the message label, which
    // keeps its visibility.
    void anotherRangeAfterAWrongAnswerShowsTheIdleComments_data()
    {
        QTest::addColumn<bool>("executed");
        QTest::newRow("wrong answer") << false;
        QTest::newRow("sum shown by Execute") << true;
    }

    void anotherRangeAfterAWrongAnswerShowsTheIdleComments()
    {
        QFETCH(bool, executed);
        driver->computerProblem(9, 8);
        driver->type(QStringLiteral("16"));
        driver->click(check);
        if (executed)
            driver->click(execute);
        QVERIFY(driver->shown(message));
        driver->click(QStringLiteral("Option1"));
        QVERIFY(driver->shown(message));
        QCOMPARE(driver->caption(message), italian::comments);
        QVERIFY(!driver->enabled(execute));
        QVERIFY(driver->enabled(text3));
    }

    void nextRangeBlanksThePraise()
    {
        driver->computerProblem(9, 8);
        driver->type(QStringLiteral("17"));
        driver->click(check);
        QCOMPARE(driver->caption(praise), italian::praiseFor9And8);
        driver->click(QStringLiteral("Option2"));
        QCOMPARE(driver->caption(praise), QString());
    }

    // Coming from the pupil's mode: the nested change handlers see the old
    // mode, and only the markers they showed stay.
    void computerOptionAfterThePupilsModeKeepsOnlyTheMarkers()
    {
        driver->pupilProblem();
        driver->type(QStringLiteral("4"));
        driver->key(Qt::Key_Tab);
        driver->type(QStringLiteral("3"));
        for (const char* marker : {"Picture1(0)", "Picture1(1)", "Picture1(2)"})
            QVERIFY(driver->shown(QString::fromLatin1(marker)));
        driver->click(QStringLiteral("computer"));
        for (const char* marker : {"Picture1(0)", "Picture1(1)", "Picture1(2)"})
            QVERIFY(driver->shown(QString::fromLatin1(marker)));
        for (const QString& box : {text1, text2, text3}) {
            QCOMPARE(driver->text(box), QString());
            QVERIFY(!driver->enabled(box));
        }
        QCOMPARE(driver->caption(QStringLiteral("primoaddendo")), QString());
        QCOMPARE(driver->caption(QStringLiteral("secondoaddendo")), QString());
        QVERIFY(!driver->shown(resultPrompt));
        QVERIFY(driver->shown(rangePanel));
        expectTheComputersMode();
    }
};

QTEST_MAIN(ComputerProblemsTest)
#include "computer_problems_test.moc"
