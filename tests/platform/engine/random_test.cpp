/*
 * Checks the bounds of the integer and float ranges, and that one seed gives the same sequence
 * again.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace velmor {
namespace {

TEST(Random, RangesStayInBoundsAndRepeatAfterTheSameSeed) {
    Random::InitState(42);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        first.push_back(value);
        seen.insert(value);
        float real = Random::Range(0.25f, 0.5f);
        ASSERT_GE(real, 0.25f);
        ASSERT_LE(real, 0.5f);
    }
    // The upper bound is excluded, which leaves -2, -1, 0, 1 and 2.
    EXPECT_EQ(seen.size(), 5u);

    Random::InitState(42);
    for (int expected : first) {
        ASSERT_EQ(Random::Range(-2, 3), expected);
        // The first pass drew a float after each integer, so this pass does too to keep the
        // sequences in step.
        Random::Range(0.25f, 0.5f);
    }
}

TEST(Random, EmptyIntegerRangesGiveTheLowerBound) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, -9), 9);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace velmor
