/*
 * Keeps tweens and callbacks on a timeline sorted by start time and plays it by moving a playhead.
 * The building calls end in Place, InsertCallback, Shift or Grow, which keep the order and pass
 * the length on as the tween's duration. In play, Render turns progress into a time, and MoveTo
 * seeks the tweens there and runs the callbacks crossed since the last position. Building has to
 * be over before play begins, or CheckOpen throws.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tween/tween_manager.h"

namespace velmor {

std::shared_ptr<Sequence> Sequence::Create() {
    // The constructor is protected, so make_shared could not call it.
    std::shared_ptr<Sequence> sequence(new Sequence());
    TweenManager::Current().Start(sequence);
    return sequence;
}

Sequence::Sequence() : Tween({}, 0, Ease::Linear) {}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Place(std::move(tween), length_);
    return *this;
}

Sequence& Sequence::Prepend(std::shared_ptr<Tween> tween) {
    // Checked before the shift, so a null tween is not read and a refused one leaves the timeline
    // as it was.
    CheckTween(tween.get());
    Shift(tween->fullDuration());
    Place(tween, 0);
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Place(std::move(tween), lastPlaced_);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, std::shared_ptr<Tween> tween) {
    Place(std::move(tween), std::max(0.0f, atPosition));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    // No item is stored: at length 2, a pause of 0.5 makes the next Append start at 2.5, while
    // Join still uses the last tween's start.
    Grow(length_ + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckOpen();
    Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(static_cast<float>(length_), std::move(callback));
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
    return InsertCallback(0, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    CheckOpen();
    if (!callback)
        throw std::invalid_argument("a sequence callback needs a function");
    Item item;
    item.callback = std::move(callback);
    item.start = std::max(0.0f, atPosition);
    // upper_bound inserts after items of equal start, so ties run in the order they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
    Grow(std::max(0.0f, atPosition));
    return *this;
}

void Sequence::CheckOpen() const {
    if (destroyed() || begun())
        throw std::logic_error("a sequence cannot change once it has started playing");
}

void Sequence::CheckTween(const Tween* tween) const {
    CheckOpen();
    if (!tween || tween->destroyed())
        throw std::invalid_argument("a sequence takes a live tween");
    if (tween->isNested() || tween->begun())
        throw std::logic_error("a tween joins one sequence only, before it starts playing");
    // Catches an outer sequence being added to one it holds; the outer one is not nested itself,
    // so the check above lets it through.
    for (const Tween* outer = this; outer; outer = outer->parent_)
        if (outer == tween)
            throw std::logic_error("a sequence cannot hold itself");
}

void Sequence::Place(std::shared_ptr<Tween> tween, double start) {
    CheckTween(tween.get());
    tween->parent_ = this;
    // Read before the move below empties the pointer.
    double end = start + tween->fullDuration();
    Item item;
    item.tween = std::move(tween);
    item.start = start;
    auto at = std::upper_bound(items_.begin(), items_.end(), start,
                               [](double value, const Item& other) { return value < other.start; });
    items_.insert(at, std::move(item));
    lastPlaced_ = start;
    Grow(end);
}

void Sequence::Shift(double seconds) {
    // Moving every start by the same amount keeps the list sorted.
    for (auto& item : items_)
        item.start += seconds;
    lastPlaced_ += seconds;
    Grow(length_ + seconds);
}

void Sequence::Grow(double end) {
    length_ = std::max(length_, end);
    SetDuration(static_cast<float>(length_));
}

void Sequence::Render(float progress, int) {
    int loop = shownLoop();
    if (loop != lastLoop_) {
        // Finish the pass of the loop before, then start this one where it starts.
        bool wasBackward = loopType() == LoopType::Yoyo && lastLoop_ % 2 == 1;
        // Plays out what was left of the old loop, so callbacks and tween ends near its edge are
        // not skipped. Loops count from 0, so odd Yoyo loops run backwards and finish at 0.
        MoveTo(wasBackward ? 0 : length_);
        if (destroyed())
            return;
        // A Yoyo loop carries on from the edge it has just reached; other kinds start over.
        if (loopType() != LoopType::Yoyo)
            JumpToStart();
        lastLoop_ = loop;
    }
    MoveTo(progress * length_);
}

void Sequence::MoveTo(double time) {
    if (time == playhead_)
        return;
    bool forward = time > playhead_;
    double from = playhead_;
    // Set before the visits, so a rewind made by a callback is not overwritten afterwards.
    playhead_ = time;
    auto visit = [&](Item& item) {
        if (item.tween) {
            Show(item, time);
            return;
        }
        // The old position is excluded and the new one included, so a callback at 1.0 runs on the
        // way from 0.9 to 1.0 but not again on turning back to 0.8.
        bool passed = forward ? item.start > from && item.start <= time
                              : item.start >= time && item.start < from;
        if (passed)
            RunCallback(item.callback);
    };
    // Callbacks may kill the sequence, which empties the list.
    if (forward) {
        for (size_t i = 0; i < items_.size() && !destroyed(); ++i)
            visit(items_[i]);
    } else {
        for (size_t i = items_.size(); i-- > 0 && !destroyed();)
            visit(items_[i]);
    }
}

void Sequence::Show(Item& item, double time) {
    double played = time - item.start;
    // Not reached yet: left alone, so it reads its start value when it is.
    if (played < 0 && item.shown < 0)
        return;
    double full = item.tween->fullDuration();
    // Clamping brings a tween that one long frame jumped over to its end, and one left behind
    // backwards to its start.
    double at = std::clamp(played, 0.0, full);
    if (at == item.shown)
        return;
    bool reachesEnd = at >= full && item.shown < full && at > item.shown;
    item.shown = at;
    item.tween->SeekTo(at);
    if (reachesEnd)
        RunCallback(item.tween->onComplete_);
}

void Sequence::JumpToStart() {
    // Last to first, so where several tweens share a property the earliest one writes its start
    // value last.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween && item.shown > 0) {
            item.shown = 0;
            item.tween->SeekTo(0);
        }
    }
    // Below 0 so that callbacks at time 0 count as crossed on the next pass.
    playhead_ = -1;
}

void Sequence::Rewound() {
    JumpToStart();
    lastLoop_ = 0;
}

void Sequence::Killed() {
    // Emptying the member first ends the loops in MoveTo; the local list keeps the tweens alive
    // while they are killed.
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items)
        if (item.tween)
            item.tween->Kill();
}

}  // namespace velmor
