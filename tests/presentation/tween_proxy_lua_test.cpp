/*
 * Checks the tween functions that scripts call on the TweenProxy table: which overload is picked,
 * what left-out arguments default to, when completion functions run and which calls are refused.
 * Scripts start tweens on the shared hero, camera and material, the virtual clock is stepped by
 * whole frames, and the result is read from the C++ objects or from globals the script left
 * behind. Shakes are random, so a scripted shake is compared frame by frame with the same shake
 * started straight from the library under the same seed.
 */
#include "presentation/tween_proxy_lua.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/random.h"
#include "platform/tween/camera_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "tween_proxy_fixture.h"

namespace velmor {
namespace {

class TweenProxyScripts : public test::TweenProxyFixture {
  protected:
    // Local rotations of an object after each frame of a shake started under a fixed seed.
    std::vector<Quaternion> Rotations(Transform& t, const std::function<void()>& start) {
        // Pose and random state are both reset before the tween starts; otherwise a second run
        // would begin where the first one ended and the two lists could not be equal.
        t.localRotation = {};
        Random::InitState(11);
        start();
        std::vector<Quaternion> seen;
        // 15 frames at 30 a second are 0.5 s, the length of the shakes passed in, so a shake is
        // over before the next run begins on the same transform.
        for (int i = 0; i < 15; ++i) {
            engine.RunFrame();
            seen.push_back(t.localRotation);
        }
        return seen;
    }
    // Records as Rotations does, for local positions. A shake of a camera is followed through the
    // transform of the object that carries the camera.
    std::vector<Vector3> Positions(Transform& t, const std::function<void()>& start) {
        t.localPosition = {};
        Random::InitState(11);
        start();
        std::vector<Vector3> seen;
        for (int i = 0; i < 15; ++i) {
            engine.RunFrame();
            seen.push_back(t.localPosition);
        }
        return seen;
    }
};

TEST_F(TweenProxyScripts, ScriptsStartTweensAndHearOnceWhenEachCompletes) {
    // The move's function takes `...` and stores select('#', ...), which counts nil arguments too,
    // so a stray nil handed to it would show. The field of view passes nil where a function may
    // stand, which must be accepted.
    Run(R"(
        done = {move = 0, fade = 0}
        TweenProxy.DOLocalMove(hero.transform, Vector3(2, 4, 0), 0.5, false,
                               function(...) done.move = done.move + 1; done.args = select('#', ...) end)
        TweenProxy.DOFade(material, 0.25, 0.5, function() done.fade = done.fade + 1 end)
        TweenProxy.DOFieldOfView(camera, 30, 0.5, nil)
        scale = TweenProxy.DOScale(hero.transform, 2, 1)
        chained = scale:SetEase(Ease.Linear):SetLoops(2, LoopType.Yoyo)
    )");
    // The setters hand back the same tween object, which is what lets a script chain them and
    // still compare or keep the result.
    EXPECT_TRUE(Eval<bool>("chained == scale and not scale:IsNull()"));
    // 0.5 s have passed: the move, the fade and the field of view are at their ends, while the
    // linear scale from 1 to 2 over 1 s is half way, at 1.5.
    RunFrames(15);
    EXPECT_EQ(Eval<int>("done.move"), 1);
    EXPECT_EQ(Eval<int>("done.args"), 0);
    EXPECT_EQ(Eval<int>("done.fade"), 1);
    EXPECT_EQ(transform.localPosition, (Vector3{2, 4, 0}));
    EXPECT_EQ(material->color().a, 0.25f);
    EXPECT_EQ(camera->fieldOfView, 30);
    EXPECT_NEAR(transform.localScale.x, 1.5, 1e-4);
    // 60 frames in all, 2 s: the first loop takes the scale to 2 and the yoyo loop brings it back
    // to 1. The finished tween then reads as null in the script, and the move's count has stayed
    // at 1.
    RunFrames(45);
    EXPECT_EQ(Eval<int>("done.move"), 1);
    EXPECT_EQ(transform.localScale, (Vector3{1, 1, 1}));
    EXPECT_TRUE(Eval<bool>("scale:IsNull()"));
}

TEST_F(TweenProxyScripts, AShakeWithOnlyATargetAndADurationUsesTheDefaultsOfItsTarget) {
    auto byScript =
        Positions(camera->transform(), [&] { Run("TweenProxy.DOShakePosition(camera, 0.5)"); });
    // The defaults written out: the third argument is 3 for a camera and, further down, 1 for a
    // transform, so the two targets need separate defaults.
    auto byLibrary = Positions(camera->transform(), [&] {
        CameraTweens::ShakePosition(camera.get(), 0.5f, 3.0f, 10, 90, true);
    });
    EXPECT_EQ(byScript, byLibrary);
    // Equal lists would also come from two shakes that never moved. Going beyond 1.5 rules that
    // out, and a strength of 1 as well; the small addition to the upper bound allows for float
    // rounding.
    float farthest = 0;
    for (const Vector3& p : byScript)
        farthest = std::max(farthest, p.magnitude());
    EXPECT_GT(farthest, 1.5f);
    EXPECT_LE(farthest, 3.0f + 1e-4f);

    auto transformByScript =
        Positions(transform, [&] { Run("TweenProxy.DOShakePosition(hero.transform, 0.5)"); });
    auto transformByLibrary = Positions(transform, [&] {
        TransformTweens::ShakePosition(&transform, 0.5f, 1.0f, 10, 90, false, true);
    });
    EXPECT_EQ(transformByScript, transformByLibrary);
}

TEST_F(TweenProxyScripts, OverloadsWithOneArgumentCountAreToldApartByTargetAndStrength) {
    // Both scripted calls pass four arguments. The type of the target and the kind of strength, a
    // Vector3 here and a plain number for the camera, have to decide which overload runs; the
    // library calls spell out the 90 and true that the scripts leave out.
    auto transformByScript = Rotations(transform, [&] {
        Run("TweenProxy.DOShakeRotation(hero.transform, 0.5, Vector3(0, 0, 30), 5)");
    });
    auto transformByLibrary = Rotations(transform, [&] {
        TransformTweens::ShakeRotation(&transform, 0.5f, Vector3{0, 0, 30}, 5, 90, true);
    });
    EXPECT_EQ(transformByScript, transformByLibrary);
    Transform& eyeTransform = eye->transform();
    auto cameraByScript =
        Rotations(eyeTransform, [&] { Run("TweenProxy.DOShakeRotation(camera, 0.5, 20, 5)"); });
    auto cameraByLibrary = Rotations(
        eyeTransform, [&] { CameraTweens::ShakeRotation(camera.get(), 0.5f, 20.0f, 5, 90, true); });
    EXPECT_EQ(cameraByScript, cameraByLibrary);
    // If neither shake had turned its object, both lists would hold the same resting rotations and
    // the two equalities above would prove nothing.
    EXPECT_NE(cameraByScript, transformByScript);
}

TEST_F(TweenProxyScripts, EachOfTheFortySevenNamesIsAStaticFunction) {
    // DoMove and DOMove differ in case alone and are two separate functions. Names that are not
    // functions are collected, so a failure prints them together.
    Run(R"(
        names = {'DoMove', 'DOAspect', 'DOBlendableColor', 'DOBlendableLocalMoveBy',
            'DOBlendableLocalRotateBy', 'DOBlendableMoveBy', 'DOBlendableRotateBy',
            'DOBlendableScaleBy', 'DOColor', 'DOFade', 'DOFarClipPlane', 'DOFieldOfView',
            'DOFloat', 'DOIntensity', 'DOLocalMove', 'DOLocalMoveX', 'DOLocalMoveY', 'DOLocalMoveZ',
            'DOLocalRotate', 'DOLocalRotateQuaternion', 'DOMove', 'DOMoveX', 'DOMoveY', 'DOMoveZ',
            'DONearClipPlane', 'DOOffset', 'DOOrthoSize', 'DOPitch', 'DOPixelRect',
            'DOPunchPosition', 'DOPunchRotation', 'DOPunchScale', 'DORect', 'DOResize', 'DORotate',
            'DORotateQuaternion', 'DOScale', 'DOScaleX', 'DOScaleY', 'DOScaleZ',
            'DOShadowStrength', 'DOShakePosition', 'DOShakeRotation', 'DOShakeScale', 'DOTiling',
            'DOTime', 'DOVector'}
        missing = {}
        for _, name in ipairs(names) do
            if type(TweenProxy[name]) ~= 'function' then missing[#missing + 1] = name end
        end
    )");
    EXPECT_EQ(Eval<int>("#names"), 47);
    EXPECT_EQ(Eval<std::string>("table.concat(missing, ' ')"), "");
}

TEST_F(TweenProxyScripts, ArgumentsThatFitNoOverloadAndConstructionAreRefused) {
    EXPECT_EQ(ErrorOf("TweenProxy.DOFade(hero.transform, 1, 1)"),
              "invalid arguments to TweenProxy.DOFade!");
    // The function stands where DOMove takes its snapping flag; it is not shifted along to the
    // completion argument.
    EXPECT_EQ(ErrorOf("TweenProxy.DOMove(hero.transform, Vector3(), 1, function() end)"),
              "invalid arguments to TweenProxy.DOMove!");
    EXPECT_EQ(ErrorOf("TweenProxy.DORotate(hero.transform, Vector3(), 1, 7)"),
              "invalid arguments to TweenProxy.DORotate!");
    EXPECT_EQ(ErrorOf("TweenProxy()"), "TweenProxy does not have a constructor!");
    // C++ callers can use SetCompleteCall, but it is not offered to scripts.
    EXPECT_TRUE(Eval<bool>("TweenProxy.SetCompleteCall == nil"));
}

TEST_F(TweenProxyScripts, AMissingOrDestroyedTargetGivesAKilledTweenAndAWarning) {
    Run(R"(
        called = false
        missing = TweenProxy.DOFieldOfView(nil, 10, 0.1, function() called = true end)
        gone = SceneObject('gone')
        goneTransform = gone.transform
        SceneObject.Destroy(gone)
    )");
    // A frame runs between Destroy and the next call, so goneTransform is a reference kept past
    // the end of its object when the tween is asked for.
    RunFrames(1);
    Run("late = TweenProxy.DOMove(goneTransform, Vector3(1, 1, 1), 0.1)");
    // Five frames outlast the 0.1 s of both tweens, so a completion function that was wrongly kept
    // would have run by now.
    RunFrames(5);
    EXPECT_TRUE(Eval<bool>("missing:IsNull() and late:IsNull() and not called"));
    // One line for the nil target and one for the destroyed one.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(TweenProxyScripts, RotationModesAndNamedPropertiesFromScripts) {
    Run(R"(
        TweenProxy.DOLocalRotate(hero.transform, Vector3(0, 0, 90), 0.2, RotateMode.AddLocalAxes)
        TweenProxy.DOColor(material, Color(1, 0, 0, 1), '_Tint', 0.2)
        TweenProxy.DOOffset(material, Vector2(0.5, 0), 0.2)
        line = hero:AddComponent(LineRenderer)
        TweenProxy.DOColor(line, ColorPair(Color(0, 0, 0, 1), Color(0, 0, 0, 1)),
                           ColorPair(Color(1, 1, 1, 1), Color(0, 1, 0, 1)), 0.2)
    )");
    // Six frames are exactly the 0.2 s of these tweens, so end values are read. The line's colours
    // start black and run as a pair, the first going to its start and the second to its end, hence
    // red 1 at the start and green 1 at the end.
    RunFrames(6);
    EXPECT_NEAR(transform.localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(material->GetColor("_Tint"), Color(1, 0, 0, 1));
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_TRUE(Eval<bool>("line.endColor.g == 1 and line.startColor.r == 1"));
}

}  // namespace
}  // namespace velmor
