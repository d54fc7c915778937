#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace velmor {

// A tween made of tweens, pauses and callbacks placed on one timeline, played as one: its
// duration is the timeline's, its ease is linear unless set, and it loops, pauses, restarts,
// completes and is killed as any tween (killing it kills what it holds). A tween given to a
// sequence leaves the tween manager's run: the sequence shows it at its place on the
// timeline, and runs its completion callback when the timeline passes its end.
//
// Callbacks run when the timeline passes their time, in timeline order, on every loop (a
// Yoyo loop passes them backwards). A sequence is built before it first plays, that is in
// the frame it was made in; the tweens given to it must not have started playing either.
//
//   auto intro = Sequence::Create();
//   intro->Append(fadeIn).AppendInterval(0.5f).AppendCallback([this] { Ready(); });
//   intro->Join(TransformTweens::ScaleTo(...));  // beside the last appended one
class Sequence : public Tween {
  public:
    // A new, empty sequence, started in the current engine's tween manager.
    static std::shared_ptr<Sequence> Create();

    // At the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the start; everything else moves later by the tween's length.
    Sequence& Prepend(std::shared_ptr<Tween> tween);
    // At the start of the tween appended (or joined, or prepended) last.
    Sequence& Join(std::shared_ptr<Tween> tween);
    // At a time of its own; the timeline grows to hold it.
    Sequence& Insert(float atPosition, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float atPosition, TweenCallback callback);

    // How many tweens and callbacks it holds.
    int itemCount() const { return static_cast<int>(items_.size()); }
    bool TargetGone() const override { return false; }

  protected:
    Sequence();
    void Begin() override {}
    void Render(float progress, int increments) override;
    void Killed() override;
    void Rewound() override;

  private:
    struct Item {
        std::shared_ptr<Tween> tween;  // or a callback
        TweenCallback callback;
        double start = 0;
        double shown = -1;  // the tween's time last shown; -1 before it first was
    };

    void CheckOpen() const;
    void CheckTween(const Tween* tween) const;
    void Place(std::shared_ptr<Tween> tween, double start);
    void Shift(double seconds);
    void Grow(double end);
    // Moves the playhead, showing the tweens and running the callbacks on the way.
    void MoveTo(double time);
    // Back to the start of the timeline without callbacks.
    void JumpToStart();
    void Show(Item& item, double time);

    std::vector<Item> items_;
    double length_ = 0;
    double lastPlaced_ = 0;
    double playhead_ = -1;  // before the start
    int lastLoop_ = 0;
};

}  // namespace velmor
