/*
 * Keeps the started tweens in one list and advances them once per frame. Start fills in default
 * settings and appends, and Tick walks the list and drops finished entries only after its walk.
 * Killing a tween elsewhere just marks it, so the list can hold destroyed tweens until the next
 * Tick.
 */
#include "platform/tween/tween_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"
#include "platform/engine/log.h"

namespace velmor {

namespace {

EngineSlot<std::weak_ptr<TweenManager>>& Managers() {
    static EngineSlot<std::weak_ptr<TweenManager>> managers;
    return managers;
}

}  // namespace

TweenManager& TweenManager::Current() {
    return EngineService(
        Managers(), FrameStage::Tweens,
        [](Engine& engine) { return std::make_shared<TweenManager>(engine); },
        [](TweenManager& manager, Engine& engine) {
            const Clock& clock = engine.clock();
            manager.Tick(clock.deltaTime(), clock.unscaledDeltaTime(), clock.frameCount());
        });
}

std::shared_ptr<Tween> TweenManager::Start(std::shared_ptr<Tween> tween) {
    if (tween->TargetGone()) {
        Log::Warning("A tween was started on a missing or destroyed target; it does nothing");
        tween->Kill();
        return tween;
    }
    // Defaults are copied here, so changing a setting later leaves tweens already started as they
    // are.
    if (tween->takesDefaultEase_)
        tween->ease_ = defaultEase_;
    if (!tween->autoKillGiven_)
        tween->autoKill_ = defaultAutoKill_;
    // Only remembered: it takes effect when SetLoops is called after this without a type.
    tween->defaultLoopType_ = defaultLoopType_;
    // Tick skips this frame number, so a tween started in frame 10 first moves in frame 11.
    tween->startFrame_ = engine_.clock().frameCount();
    tweens_.push_back(tween);
    return tween;
}

void TweenManager::KillTweensOf(const Object& target, bool complete) {
    for (const auto& tween : Snapshot()) {
        // An expired target locks to null and matches nothing; Tick kills such tweens.
        auto owner = tween->target_.lock();
        if (owner.get() == &target)
            tween->Kill(complete);
    }
}

void TweenManager::KillAll(bool complete) {
    for (const auto& tween : Snapshot())
        tween->Kill(complete);
}

void TweenManager::PauseAll() {
    for (const auto& tween : Snapshot())
        tween->Pause();
}

void TweenManager::PlayAll() {
    for (const auto& tween : Snapshot())
        tween->Play();
}

void TweenManager::ResetSettings() {
    defaultEase_ = Ease::OutQuad;
    defaultAutoKill_ = true;
    defaultLoopType_ = LoopType::Restart;
    timeScale_ = 1;
}

size_t TweenManager::activeCount() const {
    size_t count = 0;
    for (const auto& tween : tweens_)
        if (!tween->destroyed() && !tween->isNested())
            ++count;
    return count;
}

void TweenManager::Tick(double deltaTime, double unscaledDeltaTime, int64_t frame) {
    // Index walk up to the count at the start: callbacks may start tweens.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that starts a tween may make the vector reallocate
        // during Advance.
        std::shared_ptr<Tween> tween = tweens_[i];
        // A sequence plays the tweens it holds.
        if (tween->destroyed() || tween->isNested() || frame <= tween->startFrame_)
            continue;
        if (tween->TargetGone()) {
            tween->Kill();
            continue;
        }
        double step = tween->ignoresTimeScale() ? unscaledDeltaTime : deltaTime;
        // The scales multiply, for real-time tweens too: a 0.02 s step at 0.5 and 0.5 advances
        // 0.005 s.
        tween->Advance(step * timeScale_ * tween->timeScale());
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
        return tween->destroyed() || tween->isNested();
    });
}

}  // namespace velmor
