/*
 * Pins how CompareVersion orders dotted versions. Components compare as numbers, so 1.10 is above
 * 1.9, and a malformed one throws.
 */
#include "boot/compare_version.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmor {
namespace {

struct Case {
    const char* left;
    const char* right;
    int expected;
};

TEST(CompareVersion, TableOfCases) {
    // When the numbers tie but the texts differ, the result is VERSION_SMAILL whichever side comes
    // first, as for "1.0" and "1.0.0". An empty component counts as 0. Callers cannot swap the
    // arguments and negate the result.
    const Case cases[] = {
        {"1.0.0", "1.0.0", VERSION_EQUAL},  {" 1.0.0\t", "1.0.0", VERSION_EQUAL},
        {"1.0.1", "1.0.0", VERSION_BIGGER}, {"1.0.0", "1.0.1", VERSION_SMAILL},
        {"1.10", "1.9", VERSION_BIGGER},    {"2", "10", VERSION_SMAILL},
        {"1.0", "1.0.0", VERSION_SMAILL},   {"1.0.0", "1.0", VERSION_SMAILL},
        {"1.00", "1.0", VERSION_SMAILL},    {"1..2", "1.0.2", VERSION_SMAILL},
        {"1.0.1", "1.0", VERSION_BIGGER},   {"1.0.0", "-1.0.0", VERSION_BIGGER},
        {"1. +2", "1.2.0", VERSION_SMAILL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareVersion(c.left, c.right), c.expected) << c.left << " vs " << c.right;
}

TEST(CompareVersion, NonNumericComponentIsAFormatError) {
    EXPECT_THROW(CompareVersion("1.a.0", "1.0.0"), std::invalid_argument);
    EXPECT_THROW(CompareVersion("1.0.0", "1.0.x"), std::invalid_argument);
    // Too large for a 32-bit int, and reported with the same exception as a letter.
    EXPECT_THROW(CompareVersion("99999999999", "1"), std::invalid_argument);
}

}  // namespace
}  // namespace velmor
