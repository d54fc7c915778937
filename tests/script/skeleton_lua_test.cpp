/*
 * Runs Lua scripts against the skeleton animation binding and checks from C++ what they see. The
 * fixture builds the `kHero` skeleton in a scene object and leaves `hero`, `state`, `arm` and
 * `log` as Lua globals for later script chunks. A test then sets an animation, steps the engine by
 * a counted number of frames and reads back the pose or the handlers' log. As a frame is 1/30 s,
 * the counts are the times under test: 29 frames stop just short of 1 s and the 30th reaches it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "support/script_surface_fixture.h"

namespace velmor::test {
namespace {

// An arm on a root with two slots; "wave" turns the arm by 90 degrees in 1 s with an
// event half-way, "walk" (2 s) holds it at -90, moves it 100 pixels and opens the hand at
// 1 s. The engine's virtual clock steps 1/30 s a frame.
constexpr const char* kHero = R"({
  "name": "hero",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 50}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body",
     "attachments": {"body": {"rect": [0, 0, 20, 40]}}},
    {"name": "hand", "bone": "arm", "attachment": "fist",
     "attachments": {"fist": {"rect": [0, 0, 10, 10], "x": 10}, "open": {"rect": [0, 0, 12, 12]}}}
  ],
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0.5, "name": "peak", "int": 3, "string": "up"}]
    },
    "walk": {
      "duration": 2,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": -90}],
                        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 100, "y": 0}]}},
      "slots": {"hand": {"attachment": [{"time": 1, "name": "open"}]}}
    }
  }
})";

class SkeletonLua : public ScriptSurfaceFixture {
  protected:
    SkeletonLua() {
        engine.RunFrame();  // the first frame takes no time
        env->Globals().Set("heroJson", std::string(kHero));
        // `note(what)` makes a handler that logs `what` and the animation's name, plus the event's
        // fields when one is passed. It looks up the global `log` at each call, so a test can
        // start afresh with `log = {}` and keep its handlers.
        Run(R"(
            log = {}
            function note(what) return function(entry, event)
                log[#log + 1] = what .. ' ' .. entry.animationName ..
                    (event and (' ' .. event.name .. ' ' .. event.intValue .. ' ' .. event.stringValue) or '')
            end end
            hero = SceneObject('hero'):AddComponent(SkeletonAnimation)
            hero.skeletonData = SkeletonData.FromJson(heroJson)
            state = hero.state
            arm = hero:FindBone('arm').transform
        )");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    std::string Log() { return Eval<std::string>("table.concat(log, ', ')"); }
    // The angle reads back as a positive turn: walk's key of -90 shows as 270 in the tests below.
    double ArmAngle() { return Eval<double>("arm.localEulerAngles.z"); }

    Engine engine;
};

TEST_F(SkeletonLua, BuildsBonesAndSlotsInTheSetupPose) {
    // 50 pixels in the description become 0.5 units, so 100 pixels make a unit; the fist's offset
    // of 10 becomes 0.1.
    EXPECT_NEAR(Eval<double>("arm.localPosition.x"), 0.5, 1e-6);
    EXPECT_EQ(Eval<std::string>("hero:FindBone('arm').name"), "arm");
    EXPECT_EQ(Eval<int>("hero:FindSlot('hand').sprite.texture.width"), 10);
    EXPECT_EQ(Eval<int>("hero:FindSlot('hand').sortingOrder"), 1);
    EXPECT_NEAR(Eval<double>("hero:FindSlot('hand').transform.localPosition.x"), 0.1, 1e-6);
    EXPECT_TRUE(Eval<bool>("hero:FindBone('nothing') == nil"));
}

TEST_F(SkeletonLua, CompletesAtTheDurationAndEveryRoundWhenLooping) {
    Run("state.onComplete = note('complete') entry = state:SetAnimation(0, 'wave', false)");
    Frames(29);
    EXPECT_EQ(Log(), "");
    Frames(1);
    EXPECT_EQ(Log(), "complete wave");
    EXPECT_NEAR(ArmAngle(), 90, 1e-3);
    // One more second adds nothing to the log: without looping, the animation completes once.
    Frames(30);
    EXPECT_EQ(Log(), "complete wave");
    Run("log = {} entry = state:SetAnimation(0, 'wave', true)");
    // 75 frames are 2.5 s: two finished rounds and half of the third, hence 45 degrees.
    Frames(75);
    EXPECT_EQ(Log(), "complete wave, complete wave");
    EXPECT_NEAR(ArmAngle(), 45, 1e-3);
}

TEST_F(SkeletonLua, EventsReachTheEntryAndTheStateAtTheirTime) {
    Run(R"(
        state.onEvent = note('state')
        entry = state:SetAnimation(0, 'wave', true)
        entry.onEvent = note('entry')
    )");
    // The event at 0.5 s falls on the 15th frame. The entry's handler runs before the state's, and
    // the second round brings both again at 1.5 s, 30 frames later.
    Frames(14);
    EXPECT_EQ(Log(), "");
    Frames(1);
    EXPECT_EQ(Log(), "entry wave peak 3 up, state wave peak 3 up");
    Frames(30);
    EXPECT_EQ(Log(),
              "entry wave peak 3 up, state wave peak 3 up, entry wave peak 3 up, "
              "state wave peak 3 up");
}

TEST_F(SkeletonLua, MixesFromOneAnimationIntoTheNext) {
    Run(R"(
        state.onEnd = note('end')
        state:SetAnimation(0, 'wave', true)
        state:SetMix('wave', 'walk', 0.5)
    )");
    Frames(15);  // wave at 0.5 s: 45 degrees
    Run("walk = state:SetAnimation(0, 'walk', true)");
    EXPECT_NEAR(Eval<double>("walk.mixDuration"), 0.5, 1e-6);
    Frames(6);
    // 0.4 of the way from wave at 0.7 s (63 degrees, x 50) to walk at 0.2 s (-90, x 60).
    EXPECT_NEAR(ArmAngle(), 63 - 0.4 * 153, 1e-2);
    // wave has no translate keys, so its side of the mix is the arm's setup x of 50: 50 + 0.4 *
    // (60 - 50) = 54 pixels.
    EXPECT_NEAR(Eval<double>("arm.localPosition.x"), 0.54, 1e-4);
    EXPECT_EQ(Log(), "");
    // 15 frames after the change the 0.5 s mix is over. Only now does wave end, and walk alone
    // poses the arm.
    Frames(9);
    EXPECT_EQ(Log(), "end wave");
    EXPECT_NEAR(ArmAngle(), 270, 1e-2);
    EXPECT_NEAR(Eval<double>("arm.localPosition.x"), 0.5 + 0.5 * 1.0 / 2, 1e-4);
}

TEST_F(SkeletonLua, QueuedAnimationsStartWhenTheOneBeforeEnds) {
    Run(R"(
        state.onStart = note('start')
        state:SetAnimation(0, 'wave', false)
        queued = state:AddAnimation(0, 'walk', false, 0)
    )");
    Frames(29);
    EXPECT_EQ(Log(), "start wave");
    Frames(1);
    EXPECT_EQ(Log(), "start wave, start walk");
    EXPECT_EQ(Eval<std::string>("hero.animationName"), "walk");
    // walk has only just begun, so its key at 1 s has not come and the hand still shows the fist,
    // 10 wide.
    EXPECT_EQ(Eval<int>("hero:FindSlot('hand').sprite.texture.width"), 10);
    Frames(30);  // walk at 1 s opens the hand
    EXPECT_EQ(Eval<int>("hero:FindSlot('hand').sprite.texture.width"), 12);
}

TEST_F(SkeletonLua, TimeScalesAndHandlersThatChangeTheState) {
    Run(R"(
        hero.timeScale = 2
        entry = state:SetAnimation(0, 'wave', false)
        entry.onComplete = function() state:SetAnimation(0, 'walk', true) end
    )");
    // At double speed 15 frames cover the whole 1 s of wave. Its handler replaces the animation
    // while the completion is being reported, and one frame later the arm must follow walk alone,
    // as no mix was set.
    Frames(15);
    EXPECT_EQ(Eval<std::string>("hero.animationName"), "walk");
    Frames(1);
    EXPECT_NEAR(ArmAngle(), 270, 1e-2);
}

TEST_F(SkeletonLua, BadDescriptionsAndNamesRaiseErrorsSayingWhere) {
    EXPECT_EQ(ErrorOf("state:SetAnimation(0, 'fly', true)"),
              "the skeleton hero has no animation \"fly\"");
    struct Case {
        std::string json;
        std::string error;
    };
    // Errors give the path to the faulty element with indices from 0: `rotate[1]` is the second
    // key, whose time 0 follows a time of 1.
    const Case cases[] = {
        {"[", "skeleton: not JSON"},
        {R"({"bones": []})", "skeleton: a skeleton needs a bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})",
         "skeleton: bones[0]: unknown parent \"b\" (parents come first)"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
         "skeleton: slots[0]: unknown bone \"x\""},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
         "skeleton: animations.go.bones.a.rotate[1]: keys must come in time order"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "skeleton: slots[0]: unknown attachment \"x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        env->Globals().Set("bad", c.json);
        // `rfind` from position 0 matches a prefix only, so further detail after the expected text
        // is allowed. The second `ErrorOf` runs just on a failure, to print the whole message.
        EXPECT_EQ(ErrorOf("SkeletonData.FromJson(bad)").rfind(c.error, 0), 0u)
            << ErrorOf("SkeletonData.FromJson(bad)");
    }
}

}  // namespace
}  // namespace velmor::test
