/*
 * Fixes the arithmetic of animation curves and the way play time maps into a clip. Tables of cases
 * hold a curve or wrap mode, a time and the expected result, so a new case is one more row. The
 * remaining checks cover how a curve orders and replaces its keys, and the errors for a bad index,
 * a bad time and an unknown property.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_curve.h"

namespace velmor {
namespace {

// Adds the keys in the order given, without sorting, so that a row can show the curve sorting them
// itself.
AnimationCurve Keys(std::vector<CurveKey> keys) {
    AnimationCurve curve;
    for (const CurveKey& k : keys)
        curve.AddKey(k.time, k.value, k.tangent);
    return curve;
}

constexpr auto S = KeyTangent::Smooth;
constexpr auto L = KeyTangent::Linear;
constexpr auto C = KeyTangent::Constant;

TEST(AnimationCurve, EvaluatesThroughItsKeys) {
    struct Case {
        std::string name;
        AnimationCurve curve;
        float time;
        float value;
    };
    const AnimationCurve line = Keys({{0, 0, L}, {2, 4, L}});
    const AnimationCurve rise = Keys({{0, 0, S}, {1, 1, S}, {2, 4, S}});
    // The smooth values fit a cubic Hermite segment. Halfway through one of length 1 it gives the
    // mean of both values plus an eighth of the start slope less the end slope: rise at 1.5 is 2.5
    // + (2 - 0) / 8 = 2.75. With both slopes 0, going from 0 to 1 is 3t^2 - 2t^3, which is 0.1875
    // - 0.03125 = 0.15625 at a quarter.
    const Case cases[] = {
        {"no keys is 0", AnimationCurve(), 1, 0},
        {"one key everywhere", Keys({{1, 3, S}}), -5, 3},
        {"linear between linear keys", line, 0.5f, 1},
        {"before the first key, the first value", line, -1, 0},
        {"after the last key, the last value", line, 3, 4},
        {"at a key, its value", line, 2, 4},
        {"keys added out of order are sorted", Keys({{2, 4, L}, {0, 0, L}}), 1, 2},
        {"a constant key holds until the next", Keys({{0, 1, C}, {1, 5, C}}), 0.99f, 1},
        {"and the next key takes over at its time", Keys({{0, 1, C}, {1, 5, C}}), 1, 5},
        {"smooth ends start and stop flat: halfway", Keys({{0, 0, S}, {1, 1, S}}), 0.5f, 0.5f},
        {"smooth ends start and stop flat: a quarter in", Keys({{0, 0, S}, {1, 1, S}}), 0.25f,
         0.15625f},
        // The middle key's slope is (4 - 0) / (2 - 0) = 2, so the first segment bows down.
        {"a smooth key takes the slope through its neighbours", rise, 0.5f, 0.25f},
        {"and rises above the straight line beyond it", rise, 1.5f, 2.75f},
        // A linear key points at its neighbour; the smooth end arrives flat.
        {"a linear key against a smooth one", Keys({{0, 0, L}, {1, 1, S}}), 0.5f, 0.625f},
        {"a constant key arrives flat", Keys({{0, 0, S}, {1, 1, C}}), 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5);
    }
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndOneATime) {
    AnimationCurve curve;
    // AddKey returns the index at which the key lands. The second key is earlier, so it also gets
    // 0 and moves the first to 1.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 5), 0);
    // Time 1 is taken, so the new key replaces the old one, value and tangent alike, and the
    // length stays 2.
    EXPECT_EQ(curve.AddKey(1, 20, KeyTangent::Linear), 1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.GetKey(1).value, 20);
    EXPECT_EQ(curve.GetKey(1).tangent, KeyTangent::Linear);
    EXPECT_EQ(curve.endTime(), 1);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.GetKey(0).time, 1);
    // One key is left after the removal, so index 1 is just past the end.
    EXPECT_THROW(curve.GetKey(1), std::out_of_range);
    // NaN compares false with every number and so has no place in a time order.
    EXPECT_THROW(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 0), std::invalid_argument);
}

TEST(AnimationClip, PlayTimeMapsIntoTheClipByItsWrap) {
    struct Case {
        ClipWrap wrap;
        double playTime;
        float local;
    };
    // The clip is 2 long. Looping, 4.25 leaves 0.25 after two rounds. Ping-pong turns back at 2,
    // so 2.5 gives 2 - 0.5 = 1.5, and 4.5 is 0.5 into the next forward run. Once holds the end,
    // and a negative time gives the start even in a loop.
    const Case cases[] = {
        {ClipWrap::Once, 0.5, 0.5f},     {ClipWrap::Once, 3, 2},
        {ClipWrap::Loop, 2.5, 0.5f},     {ClipWrap::Loop, 4.25, 0.25f},
        {ClipWrap::PingPong, 2.5, 1.5f}, {ClipWrap::PingPong, 4.5, 0.5f},
        {ClipWrap::Loop, -1, 0},
    };
    AnimationClip clip("walk");
    clip.SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 1));
    EXPECT_EQ(clip.length(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.wrap)) + " at " +
                     std::to_string(c.playTime));
        clip.wrap = c.wrap;
        EXPECT_NEAR(clip.LocalTime(c.playTime), c.local, 1e-6);
    }
    // Caught by hand because the text matters: it has to name both the clip and the property.
    try {
        clip.SetCurve("", "position.w", AnimationCurve());
        ADD_FAILURE() << "took an unknown property";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(
            e.what(),
            "the clip walk cannot animate \"position.w\": not a property that clips animate");
    }
}

}  // namespace
}  // namespace velmor
