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

// The keys that write 'sum' by the column rule: units first, each digit going
// in front; when the sum less one is longer than the longer addend, its
// leftmost two digits come last in their usual order.
QString keysForSum(const QString& first, const QString& second)
{
    const long long sum = first.toLongLong() + second.toLongLong();
    const QString digits = QString::number(sum);
    const bool twoLeftmost = QString::number(sum - 1).size() > std::max(first.size(), second.size());
    const qsizetype inFront = twoLeftmost ? digits.size() - 2 : digits.size();
    QString keys;
    for (qsizetype i = digits.size() - 1; i >= digits.size() - inFront; --i)
        keys += digits[i];
    if (twoLeftmost)
        keys += digits.left(2);
    return keys;
}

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
        driver.type(keysForSum(driver.text(QStringLiteral("Text1")), driver.text(QStringLiteral("Text2"))));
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
