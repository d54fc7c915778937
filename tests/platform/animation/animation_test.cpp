/*
 * Checks the animation component by running it on the rig's virtual clock and reading back the
 * animated objects. Each test adds its clips first and then runs frames of 0.1 s, so a frame count
 * is also a clip time: 5 frames are 0.5 s. The curves are straight lines or constants, so the
 * expected values follow from the frame count. Ends reported by onClipEnd and failures of that
 * handler are checked against the same clock.
 */
#include <functional>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "platform/animation/animation.h"
#include "platform/engine/sprite_renderer.h"

namespace velmor {
namespace {

using test::AnimationRig;
using test::MoveX;

// Each case: an animation with the clip "move" (x from 0 to 10 in 1 s) and the clip
// "hold" (x stays 20 for 2 s), set up, then the frames of 0.1 s it runs.
TEST(Animation, PlaysCrossFadesAndEndsItsClipsOnTheEngineClock) {
    struct Case {
        std::string name;
        std::function<void(Animation&)> setUp;
        int frames;
        float x;
        std::vector<std::string> playing;
        // In the order onClipEnd gave them, one name for each pass that ended: 25 looped frames
        // pass 1 s and 2 s, so "move" appears twice.
        std::vector<std::string> ended;
    };
    // Its 2 s outlast the longest case that uses it, so it never ends there, and 20 lies outside
    // the range of "move", so x tells the two apart.
    auto hold = [](Animation& a) {
        auto clip = std::make_shared<AnimationClip>("hold");
        clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 2, 20));
        a.AddClip(clip);
    };
    // Changes the clip itself, which cannot reach another case because each gets a new one. At 1.3
    // s a loop is 0.3 s into its second pass, x = 3, while a ping-pong has come back 0.3 s from
    // the end, x = 7.
    auto wrap = [](ClipWrap w) { return [w](Animation& a) { a.GetClip("move")->wrap = w; }; };
    const Case cases[] = {
        {"the default clip plays at start", [](Animation&) {}, 5, 5, {"move"}, {}},
        {"a clip played once stops at its end and keeps its last pose",
         [](Animation&) {},
         12,
         10,
         {},
         {"move"}},
        {"a looped clip starts again", wrap(ClipWrap::Loop), 13, 3, {"move"}, {"move"}},
        {"and ends at every pass", wrap(ClipWrap::Loop), 25, 5, {"move"}, {"move", "move"}},
        {"a ping-pong clip runs back", wrap(ClipWrap::PingPong), 13, 7, {"move"}, {"move"}},
        {"speed scales time", [](Animation& a) { a.speed = 2; }, 3, 6, {"move"}, {}},
        {"not played automatically, nothing moves",
         [](Animation& a) { a.playAutomatically = false; },
         5,
         0,
         {},
         {}},
        {"another clip played replaces it",
         [&](Animation& a) {
             hold(a);
             // playAutomatically is still on, so a Play made before the first frame must win over
             // the automatic start of "move".
             a.Play("hold");
         },
         3,
         20,
         {"hold"},
         {}},
        {"a clip added under another name plays under it",
         [](Animation& a) {
             a.AddClip(MoveX("other", 0, -10, 1), "back");
             // The end is expected under "back", the name given to AddClip, and not under the
             // clip's own name "other".
             a.Play("back");
         },
         12,
         -10,
         {},
         {"back"}},
        {"halfway through a cross-fade both count alike",
         [&](Animation& a) {
             hold(a);
             a.playAutomatically = false;
             a.Play("hold");
             // After 0.2 s of the 0.4 s fade both weights are equal: "hold" gives 20 and "move"
             // gives 2, so x = 11.
             a.CrossFade("move", 0.4f);
         },
         2,
         (20 + 2) / 2.0f,
         {"hold", "move"},
         {}},
        {"after the fade the old clip is stopped",
         [&](Animation& a) {
             hold(a);
             a.playAutomatically = false;
             a.Play("hold");
             // Four frames complete the fade, and x is that of "move" alone. "hold" was cut off,
             // not played out, so no end is expected for it.
             a.CrossFade("move", 0.4f);
         },
         4,
         4,
         {"move"},
         {}},
        {"a cross-fade of no length is a play",
         [&](Animation& a) {
             hold(a);
             a.CrossFade("hold", 0);
         },
         1,
         20,
         {"hold"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationRig rig;
        auto animation = rig.hero->AddComponent<Animation>();
        animation->AddClip(MoveX("move", 0, 10, 1));
        std::vector<std::string> ended;
        animation->onClipEnd = [&](const std::string& clip) { ended.push_back(clip); };
        c.setUp(*animation);
        rig.Frames(c.frames);
        EXPECT_NEAR(rig.x(), c.x, 1e-4);
        // All three names are asked for in each case, added or not, so IsPlaying has to answer
        // false for an unknown name where Play throws.
        for (const char* name : {"move", "hold", "back"})
            EXPECT_EQ(animation->IsPlaying(name),
                      std::find(c.playing.begin(), c.playing.end(), name) != c.playing.end())
                << name;
        EXPECT_EQ(animation->isPlaying(), !c.playing.empty());
        EXPECT_EQ(ended, c.ended);
    }
}

TEST(Animation, StopHoldsThePoseAndUnknownNamesAreErrors) {
    AnimationRig rig;
    auto animation = rig.hero->AddComponent<Animation>();
    animation->AddClip(MoveX("move", 0, 10, 1));
    rig.Frames(3);
    animation->Stop();
    rig.Frames(3);
    EXPECT_NEAR(rig.x(), 3, 1e-4);
    EXPECT_FALSE(animation->isPlaying());
    try {
        animation->Play("fly");
        ADD_FAILURE() << "played an unknown clip";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "the animation on hero has no clip \"fly\"");
    }
}

TEST(Animation, AFailingEndHandlerIsLoggedAndTheAnimationGoesOn) {
    AnimationRig rig;
    auto animation = rig.hero->AddComponent<Animation>();
    animation->AddClip(MoveX("move", 0, 10, 0.5f, ClipWrap::Loop));
    animation->onClipEnd = [](const std::string&) { throw std::runtime_error("no luck"); };
    // 1.1 s pass the ends at 0.5 s and 1 s. Two logged lines show that the first failure did not
    // keep the handler from being called again.
    rig.Frames(11);
    EXPECT_EQ(rig.logged, (std::vector<std::string>{"an animation end handler failed: no luck",
                                                    "an animation end handler failed: no luck"}));
    EXPECT_TRUE(animation->isPlaying());
}

// Curves reach the objects below the animated one by path, and the sprite renderer's colour.
TEST(Animation, CurvesDriveTransformsAndColoursBelowTheObject) {
    AnimationRig rig;
    auto arm = SceneObject::Create("arm");
    arm->SetParent(rig.hero.get());
    auto hand = SceneObject::Create("hand");
    hand->SetParent(arm.get());
    auto sprite = hand->AddComponent<SpriteRenderer>();
    auto clip = std::make_shared<AnimationClip>("wave");
    clip->SetCurve("arm", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90));
    clip->SetCurve("arm", "localScale.y", AnimationCurve::Linear(0, 1, 1, 3));
    clip->SetCurve("arm/hand", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
    clip->SetCurve("arm/hand", "color.a", AnimationCurve::Linear(0, 1, 1, 0));
    // No such object exists. The other curves must play all the same, and this one must not land
    // on the hero, whose x would then be 1 after 0.5 s.
    clip->SetCurve("arm/missing", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2));
    rig.hero->AddComponent<Animation>()->AddClip(clip);
    rig.Frames(5);
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(arm->transform().localScale.y, 2, 1e-5);
    EXPECT_EQ(arm->transform().localScale.x, 1);
    EXPECT_NEAR(hand->transform().localPosition.y, 1, 1e-5);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5);
    EXPECT_EQ(sprite->color.r, 1);
    EXPECT_EQ(rig.hero->transform().localPosition.x, 0);
}

}  // namespace
}  // namespace velmor
