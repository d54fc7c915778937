#include "platform/skeleton/skeleton_animation_state.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/engine/log.h"

namespace velmor {

namespace {

// Times within this of each other count as the same moment (frame steps add up in floats).
constexpr float kTolerance = 1e-5f;

// The value of keys at `time`: x (and y) between the keys around it.
std::pair<float, float> Sample(const std::vector<TimelineKey>& keys, float time) {
    if (time <= keys.front().time)
        return {keys.front().x, keys.front().y};
    for (size_t i = 1; i < keys.size(); ++i) {
        const TimelineKey& a = keys[i - 1];
        const TimelineKey& b = keys[i];
        if (time >= b.time)
            continue;
        if (a.stepped || b.time <= a.time)
            return {a.x, a.y};
        const float t = (time - a.time) / (b.time - a.time);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    return {keys.back().x, keys.back().y};
}

// The entry's bone and attachment keys at its time, over what the pose holds.
void ApplyEntry(const SkeletonData& skeleton, const SkeletonAnimationData& animation, float time,
                std::vector<BonePose>& bones, std::vector<std::string>& attachments) {
    for (const BoneTimeline& timeline : animation.bones) {
        const BonePose& setup = skeleton.bones[timeline.bone].setup;
        BonePose& pose = bones[timeline.bone];
        if (!timeline.rotate.empty())
            pose.rotation = setup.rotation + Sample(timeline.rotate, time).first;
        if (!timeline.translate.empty()) {
            auto [x, y] = Sample(timeline.translate, time);
            pose.x = setup.x + x;
            pose.y = setup.y + y;
        }
        if (!timeline.scale.empty()) {
            auto [x, y] = Sample(timeline.scale, time);
            pose.scaleX = setup.scaleX * x;
            pose.scaleY = setup.scaleY * y;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        const AttachmentKey* shown = nullptr;
        for (const AttachmentKey& key : timeline.attachment)
            if (key.time <= time + kTolerance)
                shown = &key;
        if (shown)
            attachments[timeline.slot] = shown->name;
    }
}

// Calls a copy, so a handler may replace itself.
template <class Handler, class... Args>
void Call(const Handler& handler, const Args&... args) {
    if (!handler)
        return;
    Handler copy = handler;
    copy(args...);
}

float LerpAngle(float a, float b, float t) {
    const float d = std::fmod(std::fmod(b - a, 360.0f) + 540.0f, 360.0f) - 180.0f;
    return a + d * t;
}

}  // namespace

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> skeleton,
                       const SkeletonAnimationData& animation, int track, bool loop_)
    : loop(loop_), skeleton_(std::move(skeleton)), animation_(&animation), track_(track) {}

float TrackEntry::animationTime() const {
    const float length = duration();
    if (length <= 0)
        return 0;
    if (!loop)
        return std::min(trackTime, length);
    const float time = std::fmod(trackTime, length);
    // At a loop's end the pose shows the end, not the start again.
    return time < kTolerance && trackTime > kTolerance ? length : time;
}

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> skeleton)
    : skeleton_(std::move(skeleton)) {}

void SkeletonAnimationState::SetMix(const std::string& from, const std::string& to,
                                    float duration) {
    mixes_[{from, to}] = std::max(duration, 0.0f);
}

float SkeletonAnimationState::GetMix(const std::string& from, const std::string& to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix : it->second;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::Make(int track, const std::string& animation,
                                                         bool loop) const {
    if (track < 0)
        throw std::invalid_argument("track " + std::to_string(track) + " is below 0");
    const SkeletonAnimationData* data = skeleton_->FindAnimation(animation);
    if (!data)
        throw std::invalid_argument("the skeleton " + skeleton_->name + " has no animation \"" +
                                    animation + "\"");
    return std::make_shared<TrackEntry>(skeleton_, *data, track, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int track,
                                                                 const std::string& animation,
                                                                 bool loop) {
    auto entry = Make(track, animation, loop);
    if (auto previous = GetCurrent(track))
        entry->mixDuration = GetMix(previous->animationName(), animation);
    Begin(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int track,
                                                                 const std::string& animation,
                                                                 bool loop, float delay) {
    auto entry = Make(track, animation, loop);
    entry->delay = delay;
    auto current = GetCurrent(track);
    if (!current) {
        Begin(track, entry);
        return entry;
    }
    const TrackEntry& last = current->queue_.empty() ? *current : *current->queue_.back();
    entry->mixDuration = GetMix(last.animationName(), animation);
    entry->startAt_ = delay > 0 ? delay : std::max(last.duration() + delay, 0.0f);
    current->queue_.push_back(entry);
    return entry;
}

// Puts the entry on its track now, mixing from the entry there.
void SkeletonAnimationState::Begin(int track, std::shared_ptr<TrackEntry> entry) {
    if (tracks_.size() <= static_cast<size_t>(track))
        tracks_.resize(static_cast<size_t>(track) + 1);
    std::shared_ptr<TrackEntry> previous = std::move(tracks_[track]);
    if (previous) {
        for (auto& queued : previous->queue_)
            if (queued != entry)
                End(queued);
        previous->queue_.clear();
        if (previous->mixingFrom_)
            End(std::exchange(previous->mixingFrom_, nullptr));
        if (entry->mixDuration > 0)
            entry->mixingFrom_ = previous;
        else
            End(previous);
    }
    tracks_[track] = entry;
    notices_.push_back({Kind::Start, entry, {}});
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void SkeletonAnimationState::End(const std::shared_ptr<TrackEntry>& entry) {
    notices_.push_back({Kind::End, entry, {}});
}

void SkeletonAnimationState::ClearTrack(int track) {
    auto entry = GetCurrent(track);
    if (!entry)
        return;
    for (auto& queued : entry->queue_)
        End(queued);
    entry->queue_.clear();
    if (entry->mixingFrom_)
        End(std::exchange(entry->mixingFrom_, nullptr));
    End(entry);
    tracks_[track].reset();
}

void SkeletonAnimationState::ClearTracks() {
    for (size_t track = 0; track < tracks_.size(); ++track)
        ClearTrack(static_cast<int>(track));
}

// Moves the entry on by `delta` and notes the events and completions it passed.
void SkeletonAnimationState::Advance(TrackEntry& entry, const std::shared_ptr<TrackEntry>& handle,
                                     float delta) {
    const float before = entry.lastTime_;
    entry.trackTime += delta;
    const float now = entry.trackTime;
    entry.lastTime_ = now;
    const float length = entry.duration();
    const auto& events = entry.animation_->events;
    if (length <= 0) {
        if (before < 0) {
            for (const SkeletonEvent& event : events)
                notices_.push_back({Kind::Event, handle, event});
            notices_.push_back({Kind::Complete, handle, {}});
        }
        return;
    }
    // Round by round: the events of each round passed, then its completion.
    const int first = before < 0 ? 0 : static_cast<int>(std::floor((before + kTolerance) / length));
    const int last = entry.loop ? static_cast<int>(std::floor((now + kTolerance) / length)) : 0;
    for (int round = first; round <= last; ++round) {
        const float start = round * length;
        for (const SkeletonEvent& event : events) {
            const float at = start + event.time;
            if (at > before + kTolerance && at <= now + kTolerance)
                notices_.push_back({Kind::Event, handle, event});
        }
        const float end = start + length;
        if (end > before + kTolerance && end <= now + kTolerance)
            notices_.push_back({Kind::Complete, handle, {}});
    }
}

void SkeletonAnimationState::Update(float delta) {
    delta *= timeScale;
    for (size_t track = 0; track < tracks_.size(); ++track) {
        std::shared_ptr<TrackEntry> entry = tracks_[track];
        if (!entry)
            continue;
        const float step = delta * entry->timeScale;
        if (auto from = entry->mixingFrom_) {
            from->trackTime += delta * from->timeScale;
            entry->mixTime += step;
            if (entry->mixTime >= entry->mixDuration - kTolerance) {
                entry->mixingFrom_.reset();
                End(from);
            }
        }
        Advance(*entry, entry, step);
        if (entry->queue_.empty())
            continue;
        std::shared_ptr<TrackEntry> next = entry->queue_.front();
        if (entry->trackTime < next->startAt_ - kTolerance)
            continue;
        const float over = entry->trackTime - next->startAt_;
        next->queue_.assign(entry->queue_.begin() + 1, entry->queue_.end());
        entry->queue_.clear();
        Begin(static_cast<int>(track), next);
        if (next->mixingFrom_)
            next->mixTime = over;
        Advance(*next, next, over);
    }
}

void SkeletonAnimationState::Apply(std::vector<BonePose>& bones,
                                   std::vector<std::string>& attachments) const {
    const SkeletonData& skeleton = *skeleton_;
    bones.resize(skeleton.bones.size());
    attachments.resize(skeleton.slots.size());
    for (size_t i = 0; i < skeleton.bones.size(); ++i)
        bones[i] = skeleton.bones[i].setup;
    for (size_t i = 0; i < skeleton.slots.size(); ++i)
        attachments[i] = skeleton.slots[i].attachment;
    for (const auto& entry : tracks_) {
        if (!entry)
            continue;
        const auto& from = entry->mixingFrom_;
        if (!from || entry->mixDuration <= 0) {
            ApplyEntry(skeleton, *entry->animation_, entry->animationTime(), bones, attachments);
            continue;
        }
        std::vector<BonePose> out = bones, in = bones;
        std::vector<std::string> unused = attachments;
        ApplyEntry(skeleton, *from->animation_, from->animationTime(), out, unused);
        ApplyEntry(skeleton, *entry->animation_, entry->animationTime(), in, attachments);
        const float t = std::clamp(entry->mixTime / entry->mixDuration, 0.0f, 1.0f);
        for (size_t i = 0; i < bones.size(); ++i) {
            const BonePose& a = out[i];
            const BonePose& b = in[i];
            bones[i] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                        LerpAngle(a.rotation, b.rotation, t), a.scaleX + (b.scaleX - a.scaleX) * t,
                        a.scaleY + (b.scaleY - a.scaleY) * t};
        }
    }
}

void SkeletonAnimationState::Dispatch() {
    std::vector<Notice> notices;
    notices.swap(notices_);
    for (const Notice& notice : notices) {
        TrackEntry& entry = *notice.entry;
        try {
            switch (notice.kind) {
                case Kind::Start:
                    Call(entry.onStart, notice.entry);
                    Call(onStart, notice.entry);
                    break;
                case Kind::Complete:
                    Call(entry.onComplete, notice.entry);
                    Call(onComplete, notice.entry);
                    break;
                case Kind::End:
                    Call(entry.onEnd, notice.entry);
                    Call(onEnd, notice.entry);
                    break;
                case Kind::Event:
                    Call(entry.onEvent, notice.entry, notice.event);
                    Call(onEvent, notice.entry, notice.event);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("a skeleton animation handler failed: ") + e.what());
        }
    }
}

}  // namespace velmor
