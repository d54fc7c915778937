/*
 * Checks the arithmetic of the engine's value types and of the components built on them:
 * rotations, parent scaling, the camera's viewport, sprite bounds and texture pixels. The expected
 * numbers are worked out by hand from the inputs, and the tests share no state. Those that need a
 * scene create their own engine before their first object.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_renderer.h"

namespace velmor {
namespace {

TEST(Values, EulerAnglesRoundTripAndRotateVectors) {
    Quaternion q = Quaternion::Euler({0, 0, 90});
    // A quarter turn about z takes the x axis to the y axis.
    Vector3 v = q * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
    Vector3 e = Quaternion::Euler({10, 20, 30}).eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(Values, ChildPositionFollowsParentScaleAndPosition) {
    Engine engine;
    auto parent = SceneObject::Create("p");
    auto child = SceneObject::Create("c");
    child->SetParent(parent.get());
    parent->transform().localPosition = {1, 2, 0};
    parent->transform().localScale = {2, 2, 1};
    child->transform().localPosition = {1, 1, 0};
    // The local offset is scaled before the parent's position is added: 1 + 1 * 2 = 3 and 2 + 1 *
    // 2 = 4. Setting the world position runs this backwards: (5 - 1) / 2 = 2 and (2 - 2) / 2 = 0.
    // These small numbers are exact in floating point, so no tolerance is needed.
    EXPECT_EQ(child->transform().position(), (Vector3{3, 4, 0}));
    child->transform().set_position({5, 2, 0});
    EXPECT_EQ(child->transform().localPosition, (Vector3{2, 0, 0}));
}

TEST(Values, OrthographicCameraMapsTheViewportCornersFromTheScreenAspect) {
    Engine engine;
    engine.screen() = {1136, 640};
    auto object = SceneObject::Create("cam");
    object->set_tag("MainCamera");
    auto camera = object->AddComponent<Camera>();
    camera->orthographicSize = 3.2f;
    ASSERT_EQ(Camera::main(), camera.get());
    // The orthographic size is half the visible height, so the top edge is at 3.2. The right edge
    // is that times the screen's aspect, 3.2 * 1136 / 640 = 5.68.
    Vector3 corner = camera->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(corner.x, 5.68f, 1e-4);
    EXPECT_NEAR(corner.y, 3.2f, 1e-4);
    EXPECT_NEAR(corner.z, 10, 1e-4);
}

TEST(Values, SpriteBoundsUsePixelsPerUnitAndScale) {
    Engine engine;
    auto object = SceneObject::Create("s");
    auto renderer = object->AddComponent<SpriteRenderer>();
    auto texture = std::make_shared<Texture>(200, 100, std::vector<uint8_t>(200 * 100 * 4));
    renderer->sprite = Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100);
    object->transform().localScale = {3, 3, 1};
    // At 100 pixels per unit the sprite measures 2 by 1 units, and the scale of 3 makes that 6 by
    // 3. The pivot in the middle puts the centre on the object's position.
    Bounds b = renderer->bounds();
    EXPECT_EQ(b.size, (Vector3{6, 3, 0}));
    EXPECT_EQ(b.center, (Vector3{0, 0, 0}));
}

TEST(Values, TexturesTakeNewPixelsOfTheirOwnSizeOnly) {
    Texture texture(2, 1, std::vector<uint8_t>(8, 0), "frame");
    texture.ReplacePixels(std::vector<uint8_t>(8, 7));
    EXPECT_EQ(texture.revision(), 1u);
    EXPECT_EQ(texture.pixels()[5], 7);
    // Two by one pixels of four bytes need 8 bytes, so 4 are refused. The refusal must come before
    // anything is written: revision and pixels stay as the accepted call left them.
    EXPECT_THROW(texture.ReplacePixels(std::vector<uint8_t>(4, 1)), std::invalid_argument);
    EXPECT_EQ(texture.revision(), 1u);
    EXPECT_EQ(texture.pixels()[0], 7);
}

}  // namespace
}  // namespace velmor
