/*
 * Keeps running engines as a chain and drives their frames. Constructing an engine makes it
 * current and its destructor restores the previous one, so nested engines must end in reverse
 * order. Exceptions derived from std::exception are caught around each moment, routine and hook,
 * so the rest of the frame still runs. A quit request only sets a status, which RunUntilQuit
 * checks between frames.
 */
#include "platform/engine/engine.h"

#include <atomic>
#include <stdexcept>

#include "platform/engine/handled_errors.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/traced_error.h"

namespace velmor {

namespace {
Engine* current = nullptr;
// One counter for all engines, starting at 1, so state keyed to an ended engine is not mistaken
// for that of a newer one.
std::atomic<uint64_t> nextGeneration{1};
}  // namespace

Engine::Engine(ClockMode mode) : clock_(mode), generation_(nextGeneration++), previous_(current) {
    MarkMainThread();
    current = this;
}

Engine::~Engine() {
    // The scene goes while this engine is still current, so teardown code that asks for
    // Engine::Current() gets this one.
    scene_.DestroyAll();
    current = previous_;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

bool Engine::IsRunning(uint64_t generation) {
    for (const Engine* engine = current; engine; engine = engine->previous_)
        if (engine->generation_ == generation)
            return true;
    return false;
}

void Engine::RunFrame() {
    int fixedSteps = clock_.BeginFrame();
    input_.BeginFrame();
    Log::DeliverPending();
    RunHooks(FrameStage::FrameBegin);
    // Fixed steps come before RunStarts, so a component started in this frame gets its first
    // FixedUpdate in a later one, though its first Update follows at once.
    for (int i = 0; i < fixedSteps; ++i)
        scene_.ForEachActiveComponent([](Component& c) {
            if (c.started_)
                RunMoment("FixedUpdate", c, [&] { c.FixedUpdate(); });
        });
    RunStarts();
    scene_.ForEachActiveComponent([](Component& c) {
        if (c.started_)
            RunMoment("Update", c, [&] { c.Update(); });
    });
    scene_.ForEachActiveComponent([](Component& c) {
        if (c.HasRoutines())
            c.ResumeRoutines();
    });
    RunHooks(FrameStage::Timers);
    RunHooks(FrameStage::Tweens);
    RunHooks(FrameStage::Transitions);
    scene_.ForEachActiveComponent([](Component& c) {
        if (c.started_)
            RunMoment("LateUpdate", c, [&] { c.LateUpdate(); });
    });
    scene_.ForEachActiveComponent([](Component& c) {
        if (c.started_)
            RunMoment("OnGUI", c, [&] { c.OnGUI(); });
    });
    RunHooks(FrameStage::Gui);
    scene_.DestroyMarked();
    RunHooks(FrameStage::View);
    clock_.PaceFrame();
}

void Engine::RunStarts() {
    // Components added by a Start run their own Start in the same pass.
    for (int pass = 0; pass < 8; ++pass) {
        // A pass that starts nothing ends the loop. The limit of 8 keeps Starts that go on adding
        // components from holding up the frame; those left over start in the next one.
        bool ranAny = false;
        scene_.ForEachActiveComponent([&](Component& c) {
            if (c.started_ || !c.awoken_)
                return;
            ranAny = true;
            c.RunStart();
        });
        if (!ranAny)
            break;
    }
}

std::optional<int> Engine::RunUntilQuit(int64_t maxFrames) {
    // A negative maxFrames means no limit and 0 runs nothing. The result is empty when the frames
    // ran out without a quit.
    for (int64_t frame = 0; !quitStatus_ && (maxFrames < 0 || frame < maxFrames); ++frame)
        RunFrame();
    return quitStatus_;
}

int Engine::AddFrameHook(FrameStage stage, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, stage, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FrameStage stage) {
    // Index walk over a list that a hook may extend or shrink.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].stage != stage)
            continue;
        // Run from a copy: the hook may add or remove hooks, which can move or destroy the stored
        // function while it is executing.
        auto run = hooks_[i].run;
        try {
            run();
        } catch (const std::exception& e) {
            LogFailure(std::string("frame stage failed: ") + e.what(), e);
            HandledErrors::Report("a frame stage", e);
        }
    }
}

void Engine::SetPaused(bool paused) {
    // Set before anyone is told, so handlers that read paused() see the new state.
    paused_ = paused;
    scene_.ForEachActiveComponent([paused](Component& c) {
        RunMoment("OnApplicationPause", c, [&] { c.OnApplicationPause(paused); });
    });
    applicationEvents_.Raise(ApplicationEvent::Pause, paused);
}

void Engine::SetFocused(bool focused) {
    focused_ = focused;
    applicationEvents_.Raise(ApplicationEvent::Focus, focused);
}

}  // namespace velmor
