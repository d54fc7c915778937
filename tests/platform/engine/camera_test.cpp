/*
 * Checks the conversions between screen, viewport and world points, and which cameras draw, in
 * what order and for which layers. The screen is fixed at 800 by 600, so expected points can be
 * worked out by hand, and the other conversions are checked by going there and back. In these
 * points z is the distance from the camera.
 */
#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace velmor {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    // Compared with a tolerance, since rotations and projections in floating point do not come
    // back exactly.
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() { engine.screen() = {800, 600}; }

    Camera& MakeCamera(const std::string& name) {
        auto object = SceneObject::Create(name);
        return *object->AddComponent<Camera>();
    }

    Engine engine;
};

TEST_F(CameraTest, ScreenViewportAndWorldPointsConvertBothWays) {
    Camera& camera = MakeCamera("camera");
    camera.transform().localPosition = {2, 1, -10};
    camera.orthographicSize = 3;
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 10}), {2, 1, 0}, "centre");
    // orthographicSize is half the visible height, so the top lies 3 above the centre and the
    // right edge 3 * 800 / 600 = 4 beside it. From (2, 1) that gives (6, 4), and a distance of 10
    // from z = -10 gives 0.
    ExpectNear(camera.ScreenToWorldPoint({800, 600, 10}), {6, 4, 0}, "top-right pixel corner");
    ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {400, 300, 10}, "back to the screen");

    struct Case {
        std::string what;
        bool orthographic;
        Vector3 euler;
        Rect viewport;
    } cases[] = {
        {"orthographic", true, {0, 0, 0}, {0, 0, 1, 1}},
        {"orthographic, turned", true, {20, 30, 10}, {0, 0, 1, 1}},
        {"perspective", false, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective, turned, half the screen", false, {-15, 60, 0}, {0.5f, 0, 0.5f, 1}},
    };
    // One camera serves all cases, so projection, rotation and viewport are set anew each time.
    for (const Case& c : cases) {
        camera.orthographic = c.orthographic;
        camera.transform().localRotation = Quaternion::Euler(c.euler);
        camera.rect = c.viewport;
        // The distances are above zero because a perspective view has no width at the camera
        // itself. With the right half as viewport, x = 0 lies outside it and must still convert
        // both ways.
        for (Vector3 screen : {Vector3{0, 0, 1}, Vector3{650, 120, 5}, Vector3{400, 600, 20}}) {
            Vector3 world = camera.ScreenToWorldPoint(screen);
            ExpectNear(camera.WorldToScreenPoint(world), screen, c.what);
            // Going by way of the viewport must end at the same world point as the direct
            // conversion.
            ExpectNear(camera.ViewportToWorldPoint(camera.ScreenToViewportPoint(screen)), world,
                       c.what);
        }
    }
}

TEST_F(CameraTest, APerspectiveViewWidensWithDistance) {
    Camera& camera = MakeCamera("camera");
    camera.orthographic = false;
    camera.fieldOfView = 90;
    // With 90 degrees the half height equals the distance, as tan 45 is 1, and the aspect doubles
    // it for the width: (2, 1) at distance 1 and (6, 3) at distance 3.
    camera.set_aspect(2);
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 1}), {2, 1, 1}, "one unit away");
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 3}), {6, 3, 3}, "three units away");
}

TEST_F(CameraTest, CamerasSeeTheLayersOfTheirMaskAndDrawInDepthOrder) {
    Camera& back = MakeCamera("back");
    Camera& front = MakeCamera("front");
    Camera& middle = MakeCamera("middle");
    // middle keeps its default depth, which lies between -1 and 5. The cameras were created in
    // another order, so the list must be sorted by depth.
    back.depth = -1;
    front.depth = 5;
    front.cullingMask = 1 << 5;
    auto cameras = Camera::allCameras();
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0], &back);
    EXPECT_EQ(cameras[1], &middle);
    EXPECT_EQ(cameras[2], &front);
    EXPECT_TRUE(front.SeesLayer(5));
    EXPECT_FALSE(front.SeesLayer(0));
    EXPECT_TRUE(back.SeesLayer(31)) << "all layers by default";
    // The mask has bits 0 to 31, so a layer of 32 must be answered with false even though the mask
    // holds all layers.
    EXPECT_FALSE(back.SeesLayer(32));
    // A disabled camera drops out of the list but still exists.
    middle.set_enabled(false);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

}  // namespace
}  // namespace velmor
