// The tween stage of one frame with many running tweens, and the cost of a
// tween from start to completion, from C++ and from a script through TweenProxy
// with a completion function.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "presentation/tween_lua.h"
#include "presentation/tween_proxy_lua.h"
#include "presentation/tween_targets_lua.h"
#include "script/registrations_lua.h"

namespace velmor {
namespace {

constexpr double kFrame = 1.0 / 30;

// Endless yoyo moves and shakes on separate objects: every tick renders each one.
void TickRunningTweens(benchmark::State& state) {
    // Declared first and so destroyed last, after the objects whose transforms the tweens drive.
    Engine engine;
    TweenManager& tweens = TweenManager::Current();
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto object = SceneObject::Create("o");
        // A tween is given only the transform's address, so this vector has to keep each object
        // alive beyond the loop body.
        objects.push_back(object);
        auto move = i % 2 == 0
                        ? TransformTweens::LocalMoveTo(&object->transform(), {5, 5, 0}, 1, false)
                        : TransformTweens::ShakePosition(&object->transform(), 1, 1.0f, 10, 90,
                                                         false, true);
        // Without endless loops these one-second tweens would end after 30 ticks of 1/30 s, and
        // the later iterations would time ticks with nothing left to render.
        move->SetLoops(-1, LoopType::Yoyo);
    }
    // Each tick gets a frame number one higher than the last, starting just after the engine's own
    // count, so no two ticks claim the same frame.
    int64_t frame = engine.clock().frameCount();
    for (auto _ : state)
        tweens.Tick(kFrame, kFrame, ++frame);
    // An item is one tween in one tick: 50 iterations over 1000 tweens count as 50000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TickRunningTweens)->Arg(100)->Arg(1000)->Arg(10000);

void StartAndCompleteFromCpp(benchmark::State& state) {
    Engine engine;
    auto object = SceneObject::Create("o");
    TweenManager& tweens = TweenManager::Current();
    int completions = 0;
    for (auto _ : state) {
        // One object serves every iteration, so its creation stays out of the measured time while
        // making the tween is part of it.
        auto tween = TransformTweens::LocalMoveXTo(&object->transform(), 1, 0.5f, false);
        tween->OnComplete([&] { ++completions; });
        // Completes at once, so the half second of the tween never has to be ticked through.
        tween->Complete();
        // Lets the manager drop the killed tween.
        tweens.Tick(kFrame, kFrame, engine.clock().frameCount() + 1);
    }
    benchmark::DoNotOptimize(completions);
}
BENCHMARK(StartAndCompleteFromCpp);

void StartAndCompleteFromScript(benchmark::State& state) {
    Engine engine;
    auto env = LuaEnv::Create();
    RegisterObject(*env);
    RegisterTransform(*env);
    RegisterComponent(*env);
    RegisterSceneObject(*env);
    RegisterTweenTargets(*env);
    RegisterTween(*env);
    RegisterTweenProxy(*env);
    auto object = SceneObject::Create("o");
    // The script gets a raw pointer; the local shared_ptr keeps the object alive while the loop
    // runs.
    env->Globals().Set("hero", object.get());
    env->DoString(R"(
        done = 0
        local t = hero.transform
        local function finished() done = done + 1 end
        function burst(n)
            for i = 1, n do
                TweenProxy.DOLocalMoveX(t, 1, 0.5, false, finished):Complete()
            end
        end
    )",
                  "bench");
    // Looked up once, outside the timed loop, so the global lookup is not measured.
    auto burst = env->Globals().Get<LuaFunction>("burst");
    constexpr int kBurst = 1000;
    TweenManager& tweens = TweenManager::Current();
    for (auto _ : state) {
        // One call from C++ starts and completes 1000 tweens inside Lua, which spreads the cost of
        // entering the script over all of them. The single tick after it serves the whole burst,
        // where the C++ benchmark ticks once per tween.
        burst.Call(kBurst);
        tweens.Tick(kFrame, kFrame, engine.clock().frameCount() + 1);
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(StartAndCompleteFromScript);

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
