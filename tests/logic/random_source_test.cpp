// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's draws, and the counts that stop at the largest 16-bit value.

#include "exercise/count.h"
#include "exercise/random_source.h"

#include <QTest>

#include <cmath>
#include <vector>

using addizione::exercise::countOneMore;
using addizione::exercise::drawAddend;
using addizione::exercise::RandomSource;

namespace {
constexpr float largestBelowOne = 1.0f - 1.0f / 16777216.0f;
}

class RandomSourceTest : public QObject {
    Q_OBJECT

private slots:
    void drawAddendStaysWithinOneToTheUpperBound_data()
    {
        QTest::addColumn<int>("upper");
        for (int upper : {10, 20, 100, 1000})
            QTest::addRow("%d", upper) << upper;
    }

    void drawAddendStaysWithinOneToTheUpperBound()
    {
        QFETCH(int, upper);
        QCOMPARE(drawAddend(upper, 0.0f), 1);
        QCOMPARE(drawAddend(upper, largestBelowOne), upper);
        QCOMPARE(drawAddend(upper, std::nextafter(1.0f, 0.0f)), upper);
    }

    void givesValuesBelowOneAndTheSameSequenceOnEveryStart()
    {
        RandomSource first, second;
        std::vector<float> a, b;
        for (int i = 0; i < 10000; ++i) {
            a.push_back(first.next());
            b.push_back(second.next());
            QVERIFY(a.back() >= 0.0f);
            QVERIFY(a.back() < 1.0f);
        }
        QVERIFY(a == b);
        // The Mersenne Twister's standard sequence: the same on every machine.
        QCOMPARE(a.front(), float(3499211612u >> 8) / 16777216.0f);
    }

    void drawsEveryValueOfARange()
    {
        RandomSource source;
        std::vector<int> seen(11, 0);
        for (int i = 0; i < 2000; ++i)
            ++seen[std::size_t(drawAddend(10, source.next()))];
        QCOMPARE(seen[0], 0);
        for (int value = 1; value <= 10; ++value)
            QVERIFY2(seen[std::size_t(value)] > 100, qPrintable(QString::number(value)));
    }

    void countStaysAtTheLargest16BitValue()
    {
        QCOMPARE(countOneMore(0), std::int16_t(1));
        QCOMPARE(countOneMore(32766), std::int16_t(32767));
        QCOMPARE(countOneMore(32767), std::int16_t(32767));
    }
};

QTEST_GUILESS_MAIN(RandomSourceTest)
#include "random_source_test.moc"
