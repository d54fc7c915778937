/*
 * Runs the tween starters for cameras, lights, materials, audio, lines, trails and bodies against
 * real components on one scene object. A table pairs each starter with a check of the property it
 * should change, and a single loop starts the tween, runs one second of frames and makes the
 * check. The other tests look at what the table cannot show: where line colours start from, that a
 * fade leaves the other channels alone, and how a camera's viewport and aspect depend on the
 * screen size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/light.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/rigid_body.h"
#include "platform/engine/trail_renderer.h"
#include "platform/tween/audio_tweens.h"
#include "platform/tween/body_tweens.h"
#include "platform/tween/camera_tweens.h"
#include "platform/tween/light_tweens.h"
#include "platform/tween/line_tweens.h"
#include "platform/tween/material_tweens.h"
#include "tween_fixture.h"

namespace velmor {
namespace {

// The base class is built first, so hero exists when these members add their components to it. The
// material is no component and is held by the fixture alone.
class TweenTargets : public test::TweenFixture {
  protected:
    std::shared_ptr<Camera> camera = hero->AddComponent<Camera>();
    std::shared_ptr<Light> light = hero->AddComponent<Light>();
    std::shared_ptr<AudioSource> audio = hero->AddComponent<AudioSource>();
    std::shared_ptr<LineRenderer> line = hero->AddComponent<LineRenderer>();
    std::shared_ptr<TrailRenderer> trail = hero->AddComponent<TrailRenderer>();
    std::shared_ptr<RigidBody> body = hero->AddComponent<RigidBody>();
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

// Each starter, run to its end: the property it names holds the end value.
TEST_F(TweenTargets, EveryStarterBringsItsPropertyToTheEndValue) {
    // The size matters to the pixel rect case, where pixels are turned into fractions of the
    // screen.
    engine.screen() = {1000, 500};
    const Color red{1, 0, 0, 1};
    // The start function is called only when its turn comes, so each tween begins from the state
    // the earlier cases left behind.
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Tween>()> start;
        std::function<bool()> reached;
    };
    // The order of the cases matters: the named fade expects red in _Tint with only its alpha
    // changed, and that red was put there by the named colour case before it.
    const Case cases[] = {
        {"camera aspect", [&] { return CameraTweens::AspectTo(camera.get(), 0.5f, 1); },
         [&] { return camera->aspect() == 0.5f; }},
        {"camera colour", [&] { return CameraTweens::ColorTo(camera.get(), red, 1); },
         [&] { return camera->backgroundColor == red; }},
        {"far clip", [&] { return CameraTweens::FarClipPlaneTo(camera.get(), 50, 1); },
         [&] { return camera->farClipPlane == 50; }},
        {"near clip", [&] { return CameraTweens::NearClipPlaneTo(camera.get(), 2, 1); },
         [&] { return camera->nearClipPlane == 2; }},
        {"field of view", [&] { return CameraTweens::FieldOfViewTo(camera.get(), 30, 1); },
         [&] { return camera->fieldOfView == 30; }},
        {"ortho size", [&] { return CameraTweens::OrthoSizeTo(camera.get(), 8, 1); },
         [&] { return camera->orthographicSize == 8; }},
        {"pixel rect",
         [&] {
             // On the screen of 1000 by 500, x is 100 / 1000 = 0.1, y is 50 / 500 = 0.1, and the
             // width and height are both one half.
             return CameraTweens::PixelRectTo(camera.get(), {100, 50, 500, 250}, 1);
         },
         [&] { return camera->rect == Rect(0.1f, 0.1f, 0.5f, 0.5f); }},
        {"rect",
         [&] {
             return CameraTweens::RectTo(camera.get(), {0, 0, 0.5f, 1}, 1);
         },
         [&] { return camera->rect == Rect(0, 0, 0.5f, 1); }},
        {"light colour", [&] { return LightTweens::ColorTo(light.get(), red, 1); },
         [&] { return light->color == red; }},
        {"light blendable colour",
         [&] {
             // The light is still red from the case before, so the blend has to take red out as
             // well as bring blue in.
             return LightTweens::BlendableColorTo(light.get(), {0, 0, 1, 1}, 1);
         },
         [&] { return light->color == Color(0, 0, 1, 1); }},
        {"intensity", [&] { return LightTweens::IntensityTo(light.get(), 3, 1); },
         [&] { return light->intensity == 3; }},
        {"shadow strength", [&] { return LightTweens::ShadowStrengthTo(light.get(), 0.25f, 1); },
         [&] { return light->shadowStrength == 0.25f; }},
        {"main colour", [&] { return MaterialTweens::ColorTo(material.get(), red, 1); },
         [&] { return material->color() == red; }},
        {"named colour", [&] { return MaterialTweens::ColorTo(material.get(), red, "_Tint", 1); },
         [&] { return material->GetColor("_Tint") == red; }},
        {"blendable named colour",
         [&] { return MaterialTweens::BlendableColorTo(material.get(), red, "_Glow", 1); },
         [&] { return material->GetColor("_Glow") == red; }},
        {"main fade", [&] { return MaterialTweens::FadeTo(material.get(), 0.5f, 1); },
         [&] { return material->color().a == 0.5f; }},
        {"named fade", [&] { return MaterialTweens::FadeTo(material.get(), 0.25f, "_Tint", 1); },
         [&] { return material->GetColor("_Tint") == Color(1, 0, 0, 0.25f); }},
        {"float", [&] { return MaterialTweens::FloatTo(material.get(), 4, "_Cutoff", 1); },
         [&] { return material->GetFloat("_Cutoff") == 4; }},
        {"main offset",
         [&] {
             return MaterialTweens::OffsetTo(material.get(), {1, 2}, 1);
         },
         [&] { return material->mainTextureOffset() == Vector2(1, 2); }},
        {"named tiling",
         [&] {
             return MaterialTweens::TilingTo(material.get(), {3, 3}, "_Detail", 1);
         },
         [&] { return material->GetTextureScale("_Detail") == Vector2(3, 3); }},
        {"vector",
         [&] {
             return MaterialTweens::VectorTo(material.get(), {1, 2, 3, 4}, "_Wind", 1);
         },
         [&] { return material->GetVector("_Wind") == Vector4(1, 2, 3, 4); }},
        {"volume", [&] { return AudioTweens::FadeTo(audio.get(), 0, 1); },
         [&] { return audio->volume() == 0; }},
        {"pitch", [&] { return AudioTweens::PitchTo(audio.get(), 2, 1); },
         [&] { return audio->pitch() == 2; }},
        {"line colours",
         [&] {
             // The first pair is where the colours start and the second where they end; only the
             // start colour of the line changes here, from red to black.
             return LineTweens::ColorTo(line.get(), {red, red}, {Color::black(), red}, 1);
         },
         [&] { return line->startColor == Color::black() && line->endColor == red; }},
        {"trail widths", [&] { return LineTweens::ResizeTo(trail.get(), 2, 0, 1); },
         [&] { return trail->startWidth == 2 && trail->endWidth == 0; }},
        {"trail time", [&] { return LineTweens::TimeTo(trail.get(), 1, 1); },
         [&] { return trail->time == 1; }},
        {"body x", [&] { return BodyTweens::MoveXTo(body.get(), 4, 1, false); },
         [&] { return body->position().x == 4; }},
        {"body rotation",
         [&] {
             // This mode adds the angles to the present rotation; the hero is not yet turned, so
             // the sum is 90. Reading angles back from a quaternion is inexact, hence the
             // tolerance in the check.
             return BodyTweens::RotateTo(body.get(), {0, 0, 90}, 1, RotateMode::AddWorldAxes);
         },
         [&] { return std::fabs(hero->transform().eulerAngles().z - 90) < 1e-3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tween = c.start();
        // An ASSERT, so a tween that never started stops the whole test here, and the later cases,
        // which may build on its result, are not run.
        ASSERT_TRUE(tween->isActive());
        // Thirty frames, the full second of every case, so no tween is left running into the next
        // case.
        RunFrames(Frames(1));
        EXPECT_TRUE(tween->isComplete());
        EXPECT_TRUE(c.reached());
    }
}

TEST_F(TweenTargets, TheLineColoursStartFromTheGivenPairNotFromTheLine) {
    // Green, so that a tween that wrongly started from the line could be told apart from one
    // starting at the given black.
    line->startColor = line->endColor = Color(0, 1, 0, 1);
    LineTweens::ColorTo(line.get(), {Color::black(), Color::black()},
                        {Color::white(), Color::white()}, 1)
        ->SetEase(Ease::Linear);
    RunFrames(15);
    // Half of the way from black to white. Red would be 0.5 from green as well, so this line alone
    // does not prove where the tween started.
    EXPECT_NEAR(line->startColor.r, 0.5, 1e-4);
    // This is the telling check: from black, green is at 0.5, while from the line's own green it
    // would stay at 1.
    EXPECT_NEAR(line->endColor.g, 0.5, 1e-4);
}

TEST_F(TweenTargets, AFadeChangesOnlyTheAlphaAndATweenOfADestroyedComponentStops) {
    material->set_color({0.2f, 0.4f, 0.6f, 1});
    MaterialTweens::FadeTo(material.get(), 0, 1)->SetEase(Ease::Linear);
    auto pitch = AudioTweens::PitchTo(audio.get(), 3, 1);
    RunFrames(15);
    // Compared exactly, because a fade must not touch red at all, not even by rounding.
    EXPECT_EQ(material->color().r, 0.2f);
    EXPECT_NEAR(material->color().a, 0.5, 1e-4);
    // The pitch tween is halfway through its 30 frames, so its end two frames later comes from the
    // destroyed target and not from its duration.
    SceneObject::Destroy(*audio);
    RunFrames(2);
    EXPECT_FALSE(pitch->isActive());
}

TEST_F(TweenTargets, CameraViewportInPixelsAndAspectFollowTheScreen) {
    engine.screen() = {800, 400};
    // With no aspect set, it follows from the viewport in pixels: 800 / 400 = 2.
    EXPECT_EQ(camera->aspect(), 2);
    camera->set_pixelRect({0, 0, 400, 400});
    // 400 of 800 pixels in width is 0.5, and 400 of 400 in height is 1.
    EXPECT_EQ(camera->rect, Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(camera->aspect(), 1);
    // A set aspect wins over the computed one until it is reset.
    camera->set_aspect(1.5f);
    EXPECT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    // Goes back to the shape of the present viewport, 400 / 400 = 1, and not to the 2 of the full
    // screen.
    EXPECT_EQ(camera->aspect(), 1);
    EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 400, 400));
}

}  // namespace
}  // namespace velmor
