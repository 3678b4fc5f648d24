// SPDX-License-Identifier: GPL-3.0-or-later

#include "problem_states.h"

#include "tests/support/expected_texts.h"

#include "control_names.h"

#include <QTest>

namespace addizione::testing {

namespace {

using namespace controls;

void pupilsAddends(WindowDriver& driver) { driver.pupilProblem(QStringLiteral("57"), QStringLiteral("68")); }

void computersProblem(WindowDriver& driver)
{
    driver.click(QStringLiteral("computer"));
    driver.click(QStringLiteral("Option2"));
}

// The sum typed with its units digit one too high.
void wrongSum(WindowDriver& driver)
{
    QString keys = driver.keysForSum();
    keys[0] = QChar(u'0' + (keys[0].digitValue() + 1) % 10);
    driver.type(keys);
    driver.click(check);
}

}  // namespace

const QStringList& panelButtons()
{
    static const QStringList buttons = [] {
        QStringList names;
        for (const Language language : languages)
            names << controlsOf(language).panelButton;
        return names;
    }();
    return buttons;
}

std::vector<ProblemState> problemStates(const QString& panelButton)
{
    const auto chosen = [panelButton](std::function<void(WindowDriver&)> then) {
        return [panelButton, then](WindowDriver& driver) {
            driver.chooseLanguage(panelButton);
            then(driver);
        };
    };
    return {
        {QStringLiteral("language chosen"), chosen([](WindowDriver&) {})},
        {QStringLiteral("pupil's first addend"), chosen([](WindowDriver& driver) {
             driver.pupilProblem({}, {});
             driver.type(QStringLiteral("57"));
         })},
        {QStringLiteral("pupil's addends"), chosen(pupilsAddends)},
        {QStringLiteral("pupil's sum right"), chosen([](WindowDriver& driver) {
             pupilsAddends(driver);
             driver.type(driver.keysForSum());
             driver.click(check);
         })},
        {QStringLiteral("computer's ranges"),
         chosen([](WindowDriver& driver) { driver.click(QStringLiteral("computer")); })},
        {QStringLiteral("computer's problem"), chosen(computersProblem)},
        {QStringLiteral("computer's problem, sum wrong"), chosen([](WindowDriver& driver) {
             computersProblem(driver);
             wrongSum(driver);
         })},
        {QStringLiteral("computer's problem, sum wrong, Execute"), chosen([](WindowDriver& driver) {
             computersProblem(driver);
             wrongSum(driver);
             driver.click(execute);
         })},
    };
}

void addEveryStateInEveryLanguage()
{
    QTest::addColumn<ProblemSteps>("steps");
    QTest::newRow("start") << ProblemSteps([](WindowDriver&) {});
    for (const QString& language : panelButtons()) {
        for (const ProblemState& state : problemStates(language))
            QTest::addRow("%s, %s", qUtf8Printable(language), qUtf8Printable(state.name)) << state.steps;
    }
}

}  // namespace addizione::testing
