/*
 * Calls the random functions from Lua after SetUp has registered them in the fixture's
 * environment. The expected numbers match those of the C++ tests, since scripts and C++ share one
 * static generator.
 */
#include "presentation/game_random_lua.h"

#include <gtest/gtest.h>

#include "platform/lua/lua_test_fixture.h"
#include "presentation/game_random.h"

namespace velmor {
namespace {

class GameRandomScripts : public test::LuaFixture {
  protected:
    void SetUp() override { RegisterGameRandom(*env); }
};

TEST_F(GameRandomScripts, AllMembersAreStaticOnTheClass) {
    // 4294967297 is 2^32 + 1, so the seed kept is 1.
    Run("GameRandom.SetSeed(4294967297)");
    EXPECT_EQ(Eval<int64_t>("GameRandom.Random()"), 476707713);
    EXPECT_EQ(Eval<int64_t>("GameRandom.GetSeed()"), 1);
    EXPECT_EQ(Eval<int64_t>("GameRandom.UnSeed"), 662824084);
    Run("GameRandom.SetSeed(1)");
    EXPECT_EQ(Eval<int64_t>("GameRandom.Random1(100)"), 13);
    Run("GameRandom.SetSeed(1)");
    EXPECT_FLOAT_EQ(Eval<double>("GameRandom.RandomValue()"), 0.713f);
    // Two arguments select the ranged form of Random, while none gives the raw draw. A reversed
    // range returns its second bound.
    EXPECT_EQ(Eval<int64_t>("GameRandom.Random(7, 3)"), 3);
    EXPECT_EQ(Eval<int64_t>("GameRandom.Random(-5, -4)"), -5);
    EXPECT_TRUE(Eval<bool>("GameRandom.Guid():match('^%x+%-%x+%-4%x+%-%x+%-%x+$') ~= nil"));
    EXPECT_TRUE(Eval<bool>("GameRandom.EngineRandom(2, 3) == 2"));
    EXPECT_TRUE(
        Eval<bool>("(function(v) return v >= 1 and v <= 2 end)(GameRandom.EngineRandomf(1, 2))"));
    // The seed set by the script is read back from C++, where -1 has become the largest 32-bit
    // value.
    Run("GameRandom.SetSeed(-1)");
    EXPECT_EQ(GameRandom::GetSeed(), 4294967295u);
}

TEST_F(GameRandomScripts, UnSeedCannotBeWritten) {
    EXPECT_NE(ErrorOf("GameRandom.UnSeed = 3").find("read-only"), std::string::npos);
}

}  // namespace
}  // namespace velmor
