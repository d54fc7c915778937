/*
 * Holds at most one effect at a time and moves it forward once per pass of the transitions stage.
 * Current supplies the factory and the Tick callback for the engine's slot, Start only stores the
 * effect, and Tick does the work: it captures and begins in the first pass and advances in later
 * ones. Both events are raised from inside Tick, so their handlers run during the pass.
 */
#include "platform/transitions/transition_runner.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"
#include "platform/engine/log.h"

namespace velmor {

namespace {

EngineSlot<std::weak_ptr<TransitionRunner>>& Runners() {
    static EngineSlot<std::weak_ptr<TransitionRunner>> runners;
    return runners;
}

}  // namespace

TransitionRunner* TransitionRunner::Find() {
    return FindEngineService(Runners());
}

TransitionRunner& TransitionRunner::Current() {
    return EngineService(
        Runners(), FrameStage::Transitions,
        [](Engine&) { return std::make_shared<TransitionRunner>(); },
        [](TransitionRunner& runner, Engine& engine) {
            runner.Tick(engine.clock().unscaledDeltaTime());
        });
}

bool TransitionRunner::Start(std::shared_ptr<TransitionEffect> effect) {
    if (!effect)
        throw std::invalid_argument("a transition needs an effect");
    if (current_) {
        Log::Warning("a screen transition (" + current_->name() + ") is already running; the " +
                     effect->name() + " transition is not started");
        return false;
    }
    current_ = std::move(effect);
    begun_ = false;
    return true;
}

std::shared_ptr<Texture> TransitionRunner::Capture() const {
    if (!capture_)
        return nullptr;
    try {
        return capture_();
    } catch (const std::exception& e) {
        Log::Error(std::string("the screen could not be captured for a transition: ") + e.what());
        return nullptr;
    }
}

void TransitionRunner::Tick(double seconds) {
    if (!current_)
        return;
    // This copy keeps the effect alive until the pass ends, even after current_ is reset.
    const auto effect = current_;
    EffectTimeline::Marks marks;
    if (!begun_) {
        begun_ = true;
        effect->Begin(Capture());
        // Advancing by 0 leaves out the frame time that passed before the effect began.
        marks = effect->Advance(0);
    } else {
        marks = effect->Advance(seconds);
    }
    if (marks.obscured)
        screenObscured.Raise();
    if (marks.finished) {
        // Cleared before the event is raised, because Start refuses while current_ is set.
        current_.reset();
        transitionComplete.Raise();
    }
}

}  // namespace velmor
