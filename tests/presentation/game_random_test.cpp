/*
 * Pins the generator's exact numbers, its seeding, its range rules and the functions that must not
 * touch it. The generator is static and shared by all tests here, so each one sets a seed before
 * it draws. UnSeed exposes the current state, which lets a test resume a sequence or prove that a
 * call drew nothing.
 */
#include "presentation/game_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <vector>

namespace velmor {
namespace {

// Advances the shared state by count steps, so a later draw continues from there.
std::vector<uint32_t> Draws(int count) {
    std::vector<uint32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(GameRandom::Random());
    return draws;
}

TEST(GameRandom, DrawsTheKnownSequenceFromASeed) {
    GameRandom::SetSeed(1);
    EXPECT_EQ(GameRandom::Random(), 476707713u);
    EXPECT_EQ(GameRandom::GetSeed(), 1u);
    // The state after a draw differs from the number drawn, so a sequence can be resumed from
    // UnSeed but not from the last draw. GetSeed still gives the seed that was set.
    EXPECT_EQ(GameRandom::UnSeed(), 662824084u);
    EXPECT_EQ(Draws(2), (std::vector<uint32_t>{1186278907, 505671508}));

    GameRandom::SetSeed(0);
    EXPECT_EQ(Draws(3), (std::vector<uint32_t>{1012484, 1716955679, 1792309082}));
    EXPECT_EQ(GameRandom::GetSeed(), 0u);
}

TEST(GameRandom, SeedIsTheLowThirtyTwoBits) {
    GameRandom::SetSeed(4294967297);
    EXPECT_EQ(GameRandom::GetSeed(), 1u);
    EXPECT_EQ(GameRandom::Random(), 476707713u);

    GameRandom::SetSeed(-1);
    EXPECT_EQ(GameRandom::GetSeed(), 4294967295u);
    // Before the first draw the state is the seed itself.
    EXPECT_EQ(GameRandom::UnSeed(), 4294967295u);
}

TEST(GameRandom, SameSeedRepeatsAndTheStateResumesTheSequence) {
    GameRandom::SetSeed(20240601);
    auto first = Draws(50);
    GameRandom::SetSeed(20240601);
    Draws(20);
    // Taken after 20 of the 50 draws. Seeding with it must yield draws 21 to 50, and GetSeed then
    // reports this state instead of the first seed.
    const uint32_t state = GameRandom::UnSeed();
    GameRandom::SetSeed(state);
    auto rest = Draws(30);
    EXPECT_EQ(rest, std::vector<uint32_t>(first.begin() + 20, first.end()));
    EXPECT_EQ(GameRandom::GetSeed(), state);
}

TEST(GameRandom, RangesAndValues) {
    GameRandom::SetSeed(1);
    // The first draw from seed 1 is 476707713. Its remainder by 100 is 13, and its remainder by
    // 1000 is 713, which gives the 0.713 below and explains why a value never exceeds 0.999.
    EXPECT_EQ(GameRandom::Random1(100), 13u);
    GameRandom::SetSeed(1);
    EXPECT_EQ(GameRandom::RandomValue(), 0.713f);

    GameRandom::SetSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int value = GameRandom::Random(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
        float fraction = GameRandom::RandomValue();
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LE(fraction, 0.999f);
    }
    // The upper bound is excluded, so the values are -3 to 3, and a thousand rounds must reach all
    // seven.
    EXPECT_EQ(seen.size(), 7u);
}

// An empty or reversed range returns its upper bound. The unchanged state shows that such a call
// does not shift the numbers that follow.
TEST(GameRandom, EmptyRangesDoNotDraw) {
    GameRandom::SetSeed(99);
    const uint32_t state = GameRandom::UnSeed();
    EXPECT_EQ(GameRandom::Random(5, 5), 5);
    EXPECT_EQ(GameRandom::Random(7, 3), 3);
    EXPECT_EQ(GameRandom::Random1(0), 0u);
    EXPECT_EQ(GameRandom::UnSeed(), state);
}

TEST(GameRandom, RangesOfTwoToTheThirtyOneOrMoreGiveTheDrawItself) {
    GameRandom::SetSeed(3);
    auto draws = Draws(200);
    GameRandom::SetSeed(3);
    for (uint32_t draw : draws) {
        // This range is 2^32 - 1 wide, more than an int can hold. The expected sum stays within
        // int because a draw is below 2^31.
        ASSERT_EQ(GameRandom::Random(INT_MIN, INT_MAX), INT_MIN + static_cast<int>(draw));
    }
    GameRandom::SetSeed(3);
    EXPECT_EQ(GameRandom::Random1(0x80000000u), draws[0]);
}

TEST(GameRandom, EngineFunctionsAndGuidsLeaveTheStateAlone) {
    GameRandom::SetSeed(5);
    const uint32_t state = GameRandom::UnSeed();
    // The fixed 4 and the [89ab] digit are the version and variant marks of a random UUID.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> guids;
    for (int i = 0; i < 100; ++i) {
        std::string guid = GameRandom::Guid();
        ASSERT_TRUE(std::regex_match(guid, form)) << guid;
        guids.insert(guid);
        int value = GameRandom::EngineRandom(10, 13);
        ASSERT_GE(value, 10);
        ASSERT_LT(value, 13);
        // The real range may return its upper bound, unlike the integer range above.
        float real = GameRandom::EngineRandomf(-1.5f, 2.5f);
        ASSERT_GE(real, -1.5f);
        ASSERT_LE(real, 2.5f);
    }
    EXPECT_EQ(guids.size(), 100u);
    EXPECT_EQ(GameRandom::UnSeed(), state);
}

}  // namespace
}  // namespace velmor
