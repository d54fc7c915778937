#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/object.h"
#include "platform/tween/ease.h"

namespace velmor {

// What a tween calls back: no arguments, no result, on the main thread.
using TweenCallback = std::function<void()>;

// How a tween with several loops plays them: each from the start, forth and
// back, or each going on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// One property of one object animated over time: a delay, then `duration`
// seconds of eased progress, as many loops as asked for. A tween reads its
// start value when it first plays (after its delay), so it starts from where
// the property is then.
//
// The tween manager advances it every frame from the frame after it was
// started, in game time (or real time, when it ignores the time scale). When
// its last loop ends it is complete: its completion callback runs, and unless
// auto-kill was turned off it is killed. A killed tween is destroyed (script
// handles read IsNull), drops its callbacks and does nothing more. A tween
// whose target object is destroyed is killed without completing.
//
//   TransformTweens::MoveTo(&hero->transform(), {4, 0, 0}, 0.5f, false)
//       ->SetEase(Ease::OutBack)
//       .OnComplete([this] { Land(); });
class Tween : public Object {
  public:
    ~Tween() override;

    Tween& SetEase(Ease ease);
    // Seconds to wait before the first play; also waited on every restart.
    Tween& SetDelay(float seconds);
    // How many times it plays; -1 (or any negative count) repeats until killed. Without a
    // type, the default loop type of the tween settings.
    Tween& SetLoops(int loops, std::optional<LoopType> type = std::nullopt);
    // Off: a complete tween stays alive, so it can be restarted or rewound.
    Tween& SetAutoKill(bool autoKill);
    // On: advances in real time, also while the game's time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore);
    // How fast it plays, 1 being its own pace; times the settings' time scale.
    Tween& SetTimeScale(float scale);
    // Replace the callback of the same kind. A killed tween keeps none.
    Tween& OnComplete(TweenCallback callback);
    Tween& OnStepComplete(TweenCallback callback);  // after each loop but the last
    Tween& OnUpdate(TweenCallback callback);        // after each frame's change
    Tween& OnKill(TweenCallback callback);

    void Play();
    void Pause();
    // Back to the start of the first loop and playing; the delay is waited again unless told not
    // to.
    void Restart(bool includeDelay = true);
    // Back to the start of the first loop, paused.
    void Rewind();
    // Jumps to the end of the last loop (of the current one, when it loops forever) and completes.
    void Complete();
    // Ends the tween where it stands, or at its end first when `complete` is true.
    void Kill(bool complete = false);

    bool isActive() const { return !destroyed(); }
    bool isPlaying() const { return playing_ && !destroyed(); }
    bool isComplete() const { return complete_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int completedLoops() const { return completedLoops_; }
    bool autoKill() const { return autoKill_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    float timeScale() const { return timeScale_; }
    // Delay and every loop (an endless tween counts one loop): its length in a sequence.
    double fullDuration() const;
    // In a sequence, which plays it instead of the tween manager.
    bool isNested() const { return parent_ != nullptr; }
    // Seconds played in the current loop.
    double elapsed() const { return elapsed_; }
    // The target object is gone or destroyed.
    virtual bool TargetGone() const;

  protected:
    // `target` is the object whose end ends the tween. Without an ease, the default ease of
    // the tween settings.
    Tween(std::weak_ptr<const Object> target, float duration,
          std::optional<Ease> ease = std::nullopt);

    void SetDuration(float seconds);
    bool begun() const { return begun_; }
    // The loop being shown by the current Render.
    int shownLoop() const { return shownLoop_; }
    // After a kill, once the tween is destroyed.
    virtual void Killed() {}
    // Runs a copy of a callback; what it throws is logged and ends only the callback.
    static void RunCallback(TweenCallback callback);
    // On a restart or rewind, before the start is shown again.
    virtual void Rewound() {}

    // Reads the start value: once, when the tween first plays.
    virtual void Begin() = 0;
    // Sets the property for the eased progress (0 at the start, 1 at the end) of
    // the loop after `increments` incremental loops.
    virtual void Render(float progress, int increments) = 0;

  private:
    friend class TweenManager;
    friend class Sequence;

    // Shows the tween `time` seconds after its start (delay included), without callbacks.
    void SeekTo(double time);
    void Advance(double deltaTime);
    void EnsureBegun();
    void ShowLoop(int loop, double fraction);
    void Finish();
    void ReleaseCallbacks();

    std::weak_ptr<const Object> target_;
    float duration_;
    Ease ease_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    float timeScale_ = 1;
    bool takesDefaultEase_;
    bool autoKillGiven_ = false;
    LoopType defaultLoopType_ = LoopType::Restart;
    const Tween* parent_ = nullptr;
    int shownLoop_ = 0;
    TweenCallback onComplete_;
    TweenCallback onStepComplete_;
    TweenCallback onUpdate_;
    TweenCallback onKill_;

    double delayLeft_ = 0;
    double elapsed_ = 0;
    int completedLoops_ = 0;
    bool begun_ = false;
    bool playing_ = true;
    bool complete_ = false;
    int64_t startFrame_ = 0;
};

// The weak handle a tween keeps on its target; empty for null.
inline std::weak_ptr<const Object> TweenTarget(const Object* target) {
    return target ? target->weak_from_this() : std::weak_ptr<const Object>();
}

}  // namespace velmor
