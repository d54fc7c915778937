/*
 * Checks shakes and punches on two levels: first the lists of offsets they swing through, then the
 * tweens that play such offsets on a transform or a camera. The path tests need no engine, but
 * shake paths draw on the shared random generator, so those tests seed it first to be repeatable.
 * The tween tests run whole frames and check that the property leaves its start value on the way
 * and returns to it exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/random.h"
#include "platform/tween/camera_tweens.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace velmor {
namespace {

using ShakeAndPunch = test::TweenFixture;

TEST(ShakePath, OneSwingPerVibratoWithinTheStrengthOfEachAxisThenBackToZero) {
    Random::InitState(3);
    std::vector<Vector3> path = ShakePath({1, 2, 0}, 12, 90, true);
    // Twelve swings and a closing zero offset make 13 points.
    ASSERT_EQ(path.size(), 13u);
    EXPECT_EQ(path.back(), Vector3());
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_LE(std::fabs(path[i].x), 1 + 1e-5);
        EXPECT_LE(std::fabs(path[i].y), 2 + 1e-5);
        EXPECT_EQ(path[i].z, 0);
    }
    // Fading out: the last swing is a twelfth of the first in size (directions differ).
    Vector3 unit0{path[0].x, path[0].y / 2, 0};
    // Dividing y by its strength of 2 turns the ellipse of directions into a unit circle, so the
    // length is the fade alone: 1 - 11 / 12 = 1 / 12.
    Vector3 unit11{path[11].x, path[11].y / 2, 0};
    EXPECT_NEAR(unit0.magnitude(), 1, 1e-5);
    EXPECT_NEAR(unit11.magnitude(), 1.0 / 12, 1e-5);
}

TEST(ShakePath, WithoutRandomnessItSwingsBackAndForthOnOneLine) {
    Random::InitState(5);
    std::vector<Vector3> path = ShakePath({2, 0, 0}, 4, 0, false);
    ASSERT_EQ(path.size(), 5u);
    // Which way the first swing goes is left open; only its size and the alternation after it are
    // fixed.
    float first = path[0].x;
    EXPECT_EQ(std::fabs(first), 2);
    EXPECT_EQ(path[1], (Vector3{-first, 0, 0}));
    EXPECT_EQ(path[2], (Vector3{first, 0, 0}));
    EXPECT_EQ(path[3], (Vector3{-first, 0, 0}));
}

TEST(PunchPath, SwingsBackByTheElasticityAndDiesOut) {
    // The swings shrink evenly, 1, 0.75, 0.5, 0.25, and every second one goes backwards scaled by
    // the elasticity: -0.75 * 0.5 = -0.375 and -0.25 * 0.5 = -0.125.
    std::vector<Vector3> path = PunchPath({1, 0, 2}, 4, 0.5f);
    const std::vector<Vector3> expected = {
        {1, 0, 2}, {-0.375f, 0, -0.75f}, {0.5f, 0, 1}, {-0.125f, 0, -0.25f}, {0, 0, 0}};
    EXPECT_EQ(path, expected);
    // The five points split the time evenly, with zero before the first: 0.2 is exactly point 0,
    // and 0.1 is halfway from zero to it.
    EXPECT_EQ(PathOffset(path, 0), Vector3());
    EXPECT_EQ(PathOffset(path, 0.2f), (Vector3{1, 0, 2}));
    EXPECT_EQ(PathOffset(path, 0.1f), (Vector3{0.5f, 0, 1}));
    EXPECT_EQ(PathOffset(path, 1), Vector3());
}

TEST_F(ShakeAndPunch, AShakeRepeatsWithTheSameSeedAndEndsWhereItStarted) {
    transform.localPosition = {4, 5, 0};
    // The positions after each frame of a shake.
    auto shake = [&](uint32_t seed) {
        Random::InitState(seed);
        TransformTweens::ShakePosition(&transform, 0.5f, Vector3{1, 1, 0}, 10, 90, false, true);
        std::vector<Vector3> seen;
        for (int i = 0; i < Frames(0.5); ++i) {
            engine.RunFrame();
            seen.push_back(transform.localPosition);
        }
        return seen;
    };
    std::vector<Vector3> first = shake(7);
    std::vector<Vector3> again = shake(7);
    std::vector<Vector3> other = shake(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(first.back(), (Vector3{4, 5, 0}));
    for (const Vector3& p : first)
        EXPECT_EQ(p.z, 0);
}

TEST_F(ShakeAndPunch, ShakesAndPunchesOfRotationAndScaleComeBackExactly) {
    Quaternion start = Quaternion::Euler({0, 0, 30});
    transform.localRotation = start;
    transform.localScale = {2, 2, 1};
    TransformTweens::ShakeRotation(&transform, 0.5f, 90.0f, 10, 90, true);
    TransformTweens::PunchScale(&transform, {0.5f, 0.5f, 0}, 0.5f, 10, 1);
    RunFrames(5);
    EXPECT_NE(transform.localRotation, start);
    EXPECT_NE(transform.localScale, (Vector3{2, 2, 1}));
    // The remaining 10 of 15 frames; the start values must come back exactly, with no rounding
    // left over from the swings.
    RunFrames(Frames(0.5) - 5);
    EXPECT_EQ(transform.localRotation, start);
    EXPECT_EQ(transform.localScale, (Vector3{2, 2, 1}));
}

TEST_F(ShakeAndPunch, APunchWithSnappingStaysOnWholeNumbers) {
    TransformTweens::PunchPosition(&transform, {5, 0, 0}, 1, 6, 1, true);
    float farthest = 0;
    for (int i = 0; i < Frames(1); ++i) {
        engine.RunFrame();
        EXPECT_EQ(transform.localPosition.x, std::round(transform.localPosition.x));
        // With snapping, an offset of 4.5 or more already counts as 5, so no frame has to hit the
        // peak exactly.
        farthest = std::max(farthest, transform.localPosition.x);
    }
    EXPECT_EQ(farthest, 5);
    EXPECT_EQ(transform.localPosition.x, 0);
}

TEST_F(ShakeAndPunch, ACameraShakeMovesTheCameraObjectAndEndsWithTheCamera) {
    auto camera = hero->AddComponent<Camera>();
    auto shake = CameraTweens::ShakePosition(camera.get(), 1, 3.0f, 10, 90, true);
    RunFrames(3);
    EXPECT_NE(transform.localPosition, Vector3());
    SceneObject::Destroy(*camera);
    // Only 5 of the shake's 30 frames have run by now, so it can be inactive only because its
    // camera is gone.
    RunFrames(2);
    EXPECT_FALSE(shake->isActive());
}

}  // namespace
}  // namespace velmor
