// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil waits for: one keystroke in the result box (key hook, nested
// change handler, caret, repaint) and one whole problem (language, mode,
// range, the sum typed by the column rule, Check), through real events on the
// offscreen platform.

#include "window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

using addizione::testing::WindowDriver;

namespace {

void keystrokeInTheResultBox(benchmark::State& state)
{
    WindowDriver driver;
    driver.chooseLanguage();
    driver.computerProblem(567, 678);
    auto* box = driver.find<QLineEdit>(QStringLiteral("Text3"));
    int typed = 0;
    for (auto _ : state) {
        QTest::keyClick(box, '5');
        box->repaint();
        if (++typed == 5) {
            state.PauseTiming();
            driver.click(QStringLiteral("Text3"));  // empties the box for the next keys
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(keystrokeInTheResultBox)->Unit(benchmark::kMicrosecond);

void wholeProblem(benchmark::State& state)
{
    WindowDriver driver;
    for (auto _ : state) {
        driver.clickMenu(QStringLiteral("italiano"));
        driver.click(QStringLiteral("computer"));
        driver.click(QStringLiteral("Option3"));
        driver.type(driver.keysForSum());
        driver.click(QStringLiteral("controlla"));
        driver.window()->repaint();
        if (!driver.caption(QStringLiteral("messGiusto")).startsWith(u"L'operazione era giusta"))
            state.SkipWithError("the typed sum was not praised");
    }
}
BENCHMARK(wholeProblem)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
