/*
 * Follows a Lua completion function handed to TweenProxy from C++ until its tween completes,
 * raises an error or is killed, and compares the snapping of the two move functions. The functions
 * are made in Lua, passed on as LuaFunction values, and observed through a call counter and a weak
 * table that is read after a full garbage collection.
 */
#include "presentation/tween_proxy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/transform_tweens.h"
#include "tween_proxy_fixture.h"

namespace velmor {
namespace {

// The completion function counts its calls and the arguments of the last one;
// a weak table tells whether anything still holds it.
class TweenProxyCompletion : public test::TweenProxyFixture {
  protected:
    void SetUp() override {
        Run(R"(
            calls, arguments = 0, -1
            held = setmetatable({}, {__mode = 'v'})
            function makeCompletion()
                local f = function(...) calls = calls + 1; arguments = select('#', ...) end
                held.f = f
                return f
            end
        )");
    }
    // The weak entry disappears when the function is collected, not when it is let go, so a full
    // collection has to come before the look.
    bool FunctionHeld() {
        env->FullGc();
        return Eval<bool>("held.f ~= nil");
    }
    int calls() { return Eval<int>("calls"); }
};

TEST_F(TweenProxyCompletion, WithoutAFunctionNoCompletionCallbackIsInstalled) {
    int hostCalls = 0;
    auto tween = TransformTweens::MoveTo(&transform, {1, 0, 0}, 0.1f, false);
    // The host's own callback is set first; passing no function, or an empty one, must leave it in
    // place, which the single host call shows.
    tween->OnComplete([&] { ++hostCalls; });
    EXPECT_EQ(TweenProxy::SetCompleteCall(tween), tween);
    EXPECT_EQ(TweenProxy::SetCompleteCall(tween, LuaFunction()), tween);
    auto started = TweenProxy::DOScale(&transform, 2.0f, 0.1f);
    EXPECT_TRUE(started->isPlaying());
    RunFrames(3);
    EXPECT_EQ(hostCalls, 1);
    EXPECT_TRUE(started->isComplete());
}

TEST_F(TweenProxyCompletion, TheFunctionIsCalledOnceWithoutArgumentsThenReleased) {
    auto tween = TweenProxy::DOLocalMoveX(&transform, 3, 0.5f, false, Function("makeCompletion()"));
    // Without auto-kill the tween outlives its completion, so the later release of the function is
    // due to the call itself and not to the tween's end.
    tween->SetAutoKill(false);
    EXPECT_TRUE(FunctionHeld());
    // 14 frames are about 0.467 s of the 0.5 s; the fifteenth completes the tween.
    RunFrames(14);
    EXPECT_EQ(calls(), 0);
    RunFrames(1);
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(Eval<int>("arguments"), 0);
    EXPECT_FALSE(FunctionHeld());
    // Completing the same tween again calls nothing.
    tween->Restart();
    RunFrames(15);
    EXPECT_TRUE(tween->isComplete());
    tween->Restart();
    tween->Complete();
    EXPECT_EQ(calls(), 1);
}

TEST_F(TweenProxyCompletion, ATweenThatNeverCompletesKeepsItsFunctionUntilItIsKilled) {
    auto tween = TweenProxy::DOLocalMoveY(&transform, 1, 0.1f, false, Function("makeCompletion()"));
    // -1 loops without end: the 60 frames, 2 s, cover some twenty passes of 0.1 s, and none of
    // them counts as completion.
    tween->SetLoops(-1);
    RunFrames(60);
    EXPECT_EQ(calls(), 0);
    EXPECT_TRUE(FunctionHeld());
    tween->Kill();
    EXPECT_EQ(calls(), 0);
    EXPECT_FALSE(FunctionHeld());
}

TEST_F(TweenProxyCompletion, AFunctionThatRaisesReachesTheLibraryAndIsSpent) {
    Run("failing = function() error('no luck') end; held.f = failing");
    auto tween = TweenProxy::DOFade(material.get(), 0, 0.1f, Function("failing"));
    // The global is a strong reference of its own; with it cleared, the tween's hold is what keeps
    // the function alive until the call.
    Run("failing = nil");
    RunFrames(3);
    ASSERT_EQ(logged.size(), 2u) << "the line, then the script's traceback";
    EXPECT_EQ(logged[0], "A tween callback failed: test:1: no luck");
    EXPECT_TRUE(logged[1].starts_with("stack traceback:")) << logged[1];
    EXPECT_FALSE(tween->isActive());
    EXPECT_FALSE(FunctionHeld());
}

TEST_F(TweenProxyCompletion, DoMoveNeverSnapsAndDOMoveSnapsOnlyWhenAsked) {
    auto plain = SceneObject::Create("plain");
    auto snapped = SceneObject::Create("snapped");
    TweenProxy::DoMove(&transform, {2.5f, 0, 0}, 1);
    TweenProxy::DOMove(&plain->transform(), {2.5f, 0, 0}, 1);
    TweenProxy::DOMove(&snapped->transform(), {2.5f, 0, 0}, 1, true);
    // Seven of 30 frames leave the three equal moves part-way, at a position that is not whole, so
    // snapping shows as the rounded value of the same x.
    RunFrames(7);
    float x = transform.position().x;
    EXPECT_NE(x, std::round(x));
    EXPECT_EQ(plain->transform().position().x, x);
    EXPECT_EQ(snapped->transform().position().x, std::round(x));
    RunFrames(23);
    EXPECT_EQ(transform.position().x, 2.5f);
    EXPECT_EQ(plain->transform().position().x, 2.5f);
    // The end value is snapped too: 2.5 becomes 3.
    EXPECT_EQ(snapped->transform().position().x, 3);
}

}  // namespace
}  // namespace velmor
