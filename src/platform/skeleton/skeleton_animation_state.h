#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace velmor {

// One animation as it plays on a track: its own time, loop, speed and how long it takes to
// mix in from the one before. Handlers: start, complete (at each end of the animation),
// end (when it leaves its track) and event.
class TrackEntry {
  public:
    using Handler = std::function<void(std::shared_ptr<TrackEntry> entry)>;
    using EventHandler =
        std::function<void(std::shared_ptr<TrackEntry> entry, SkeletonEvent event)>;

    TrackEntry(std::shared_ptr<const SkeletonData> skeleton, const SkeletonAnimationData& animation,
               int track, bool loop);

    const std::string& animationName() const { return animation_->name; }
    float duration() const { return animation_->duration; }
    int trackIndex() const { return track_; }
    bool loop;
    float timeScale = 1;
    float mixDuration = 0;
    // Seconds after the entry before it started (0 or below: before that one's end).
    float delay = 0;
    // Seconds played (grows past the duration; the pose holds the last moment).
    float trackTime = 0;
    float mixTime = 0;
    // The time within the animation the pose shows.
    float animationTime() const;
    bool isComplete() const { return trackTime >= duration(); }

    Handler onStart;
    Handler onComplete;
    Handler onEnd;
    EventHandler onEvent;

  private:
    friend class SkeletonAnimationState;

    std::shared_ptr<const SkeletonData> skeleton_;
    const SkeletonAnimationData* animation_;
    int track_;
    float lastTime_ = -1;  // the time of the last step; before the start at first
    float startAt_ = 0;    // of a queued entry: the previous entry's time at which it starts
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::vector<std::shared_ptr<TrackEntry>> queue_;
};

// Plays a skeleton's animations on numbered tracks (higher tracks over lower ones, for the
// bones they key): set an animation now, or queue one after the current; a new animation
// mixes in from the one it replaces over its mix duration (SetMix, else defaultMix).
// Update moves time on and collects what happened; Apply sets a pose; Dispatch then calls
// the handlers (the entry's, then the state's), so a handler may set other animations.
class SkeletonAnimationState {
  public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> skeleton);

    float timeScale = 1;
    float defaultMix = 0;
    TrackEntry::Handler onStart;
    TrackEntry::Handler onComplete;
    TrackEntry::Handler onEnd;
    TrackEntry::EventHandler onEvent;

    void SetMix(const std::string& from, const std::string& to, float duration);
    float GetMix(const std::string& from, const std::string& to) const;
    // Throws std::invalid_argument for an unknown animation or a negative track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop,
                                             float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float delta);
    // Each bone's pose and each slot's attachment (empty for none) at this moment.
    void Apply(std::vector<BonePose>& bones, std::vector<std::string>& attachments) const;
    void Dispatch();

  private:
    enum class Kind { Start, Complete, End, Event };
    struct Notice {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event;
    };

    std::shared_ptr<TrackEntry> Make(int track, const std::string& animation, bool loop) const;
    void Begin(int track, std::shared_ptr<TrackEntry> entry);
    void Advance(TrackEntry& entry, const std::shared_ptr<TrackEntry>& handle, float delta);
    void End(const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> skeleton_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Notice> notices_;
};

}  // namespace velmor
