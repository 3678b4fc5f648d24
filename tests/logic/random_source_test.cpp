#include "exercise/count.h"
#include "exercise/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using addizione::exercise::drawAddend;
using addizione::exercise::RandomSource;

namespace {
constexpr float largestBelowOne = 1.0f - 1.0f / 16777216.0f;
}

TEST(DrawAddend, StaysWithinOneToTheUpperBound)
{
    for (int upper : {10, 20, 100, 1000}) {
        EXPECT_EQ(drawAddend(upper, 0.0f), 1) << upper;
        EXPECT_EQ(drawAddend(upper, largestBelowOne), upper) << upper;
        EXPECT_EQ(drawAddend(upper, std::nextafter(1.0f, 0.0f)), upper) << upper;
    }
}

TEST(RandomSource, GivesValuesBelowOneAndTheSameSequenceOnEveryStart)
{
    RandomSource first, second;
    std::vector<float> a, b;
    for (int i = 0; i < 10000; ++i) {
        a.push_back(first.next());
        b.push_back(second.next());
        ASSERT_GE(a.back(), 0.0f);
        ASSERT_LT(a.back(), 1.0f);
    }
    EXPECT_EQ(a, b);
    // The Mersenne Twister's standard sequence: the same on every machine.
    EXPECT_EQ(a.front(), float(3499211612u >> 8) / 16777216.0f);
}

TEST(RandomSource, DrawsEveryValueOfARange)
{
    RandomSource source;
    std::vector<int> seen(11, 0);
    for (int i = 0; i < 2000; ++i)
        ++seen[std::size_t(drawAddend(10, source.next()))];
    EXPECT_EQ(seen[0], 0);
    for (int value = 1; value <= 10; ++value)
        EXPECT_GT(seen[std::size_t(value)], 100) << value;
}

TEST(Count, StaysAtTheLargest16BitValue)
{
    using addizione::exercise::countOneMore;
    EXPECT_EQ(countOneMore(0), 1);
    EXPECT_EQ(countOneMore(32766), 32767);
    EXPECT_EQ(countOneMore(32767), 32767);
}
