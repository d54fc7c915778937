/*
 * Puts a camera and its fitter on one object, runs a single engine frame for each screen size, and
 * checks the camera size and the measured view. The view is twice the orthographic size high, and
 * its width is that height times the aspect ratio. A view narrower than 6.4 is enlarged until it
 * is 6.4 wide; a wider one keeps its size.
 */
#include "presentation/game_camera.h"

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace velmor {
namespace {

struct Screenful {
    int width, height;
    float startSize, expectedSize, expectedWidth, expectedHeight;
};

TEST(GameCamera, FitsTheDesignWidthAndMeasuresTheView) {
    // For 1080x1920 the width is 11.36 * 0.5625 = 6.39, just too narrow, so the size becomes 6.4 /
    // 0.5625 / 2 = 5.688889.
    const Screenful cases[] = {
        {1080, 1920, 5.68f, 5.688889f, 6.4f, 11.377778f},
        {1242, 2688, 5.68f, 6.925604f, 6.4f, 13.851208f},
        {1536, 2048, 5.68f, 5.68f, 8.52f, 11.36f},
        {1136, 640, 5.68f, 5.68f, 20.164f, 11.36f},
        {640, 1000, 5.0f, 5.0f, 6.4f, 10.0f},  // exactly 6.4 wide: unchanged
    };
    Log::SetSink([](LogType, std::string_view) {});
    for (const auto& c : cases) {
        Engine engine;
        engine.screen() = {c.width, c.height};
        auto object = SceneObject::Create("Main Camera");
        object->set_tag("MainCamera");
        object->transform().localPosition = {0, 0, -10};
        auto camera = object->AddComponent<Camera>();
        camera->orthographicSize = c.startSize;
        auto fitter = object->AddComponent<GameCamera>();
        // Nothing is measured until a frame has run.
        EXPECT_EQ(fitter->GetScreenSize(), (Vector2{0, 0}));
        engine.RunFrame();
        EXPECT_NEAR(camera->orthographicSize, c.expectedSize, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(fitter->GetScreenSize().x, c.expectedWidth, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(fitter->GetScreenSize().y, c.expectedHeight, 1e-3)
            << c.width << "x" << c.height;
    }
    Log::SetSink(nullptr);
}

}  // namespace
}  // namespace velmor
