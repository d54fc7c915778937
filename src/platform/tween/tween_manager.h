#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/tween.h"

namespace velmor {

class Engine;

// Runs the tweens of one engine: made on first use of Current() and advanced
// from the engine's tween stage (after timers), every frame, in the order the
// tweens were started. It ends with its engine, and its tweens with it.
class TweenManager {
  public:
    static TweenManager& Current();

    explicit TweenManager(Engine& engine) : engine_(engine) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween into the run, with the settings' defaults for what it was not given.
    // A tween on a missing or destroyed target is logged and handed back killed.
    std::shared_ptr<Tween> Start(std::shared_ptr<Tween> tween);

    // Settings of the tweens started from now on: ease, auto-kill, loop type.
    Ease defaultEase() const { return defaultEase_; }
    void set_defaultEase(Ease ease) { defaultEase_ = ease; }
    bool defaultAutoKill() const { return defaultAutoKill_; }
    void set_defaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }
    LoopType defaultLoopType() const { return defaultLoopType_; }
    void set_defaultLoopType(LoopType type) { defaultLoopType_ = type; }
    // How fast every tween plays (0 stops them all), times each tween's own scale.
    float timeScale() const { return timeScale_; }
    void set_timeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    // The settings an engine starts with.
    void ResetSettings();

    // Kills every tween on the target (the scene object, for tweens of its transform).
    void KillTweensOf(const Object& target, bool complete = false);
    void KillAll(bool complete = false);
    void PauseAll();
    void PlayAll();
    // Tweens not yet killed.
    size_t activeCount() const;

    // One pass of the tween stage, with the frame's scaled and real time.
    void Tick(double deltaTime, double unscaledDeltaTime, int64_t frame);

  private:
    // A snapshot: callbacks may start or kill tweens while it is walked.
    std::vector<std::shared_ptr<Tween>> Snapshot() const { return tweens_; }

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    Ease defaultEase_ = Ease::OutQuad;
    bool defaultAutoKill_ = true;
    LoopType defaultLoopType_ = LoopType::Restart;
    float timeScale_ = 1;
};

// Makes a tween of type T and starts it: StartTween<ValueTween<float>>(target, ...).
template <class T, class... A>
std::shared_ptr<Tween> StartTween(A&&... args) {
    return TweenManager::Current().Start(std::make_shared<T>(std::forward<A>(args)...));
}

}  // namespace velmor
