/*
 * Keeps a component's named clips and a list of those now playing, each with a weight that moves
 * towards a target. Play replaces that list with one entry at full weight, while CrossFade re-aims
 * the weights already there and adds the new clip if needed. Update then advances the players,
 * moves the weights, applies the blended pose, drops entries that have finished or faded out, and
 * reports the clip ends.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/clip_blend.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace velmor {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip)
        throw std::invalid_argument("Animation.AddClip needs a clip");
    const std::string key = name.empty() ? clip->name() : name;
    if (!default_)
        default_ = clip;
    for (auto& [existing, held] : clips_)
        if (existing == key) {
            held = std::move(clip);
            return;
        }
    clips_.emplace_back(key, std::move(clip));
}

void Animation::RemoveClip(const std::string& name) {
    Stop(name);
    std::erase_if(clips_, [&](const auto& entry) { return entry.first == name; });
    // One clip may be listed under two names, so the default is dropped when no remaining entry
    // holds it.
    if (default_ && std::none_of(clips_.begin(), clips_.end(),
                                 [&](const auto& entry) { return entry.second == default_; }))
        default_ = nullptr;
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    for (const auto& [key, clip] : clips_)
        if (key == name)
            return clip;
    return nullptr;
}

const std::shared_ptr<AnimationClip>& Animation::Named(const std::string& name) const {
    for (const auto& [key, clip] : clips_)
        if (key == name)
            return clip;
    throw std::invalid_argument("the animation on " + sceneObject().name() + " has no clip \"" +
                                name + "\"");
}

void Animation::set_clip(std::shared_ptr<AnimationClip> clip) {
    if (clip)
        AddClip(clip);
    // A null clip clears the default and leaves the list as it is.
    default_ = std::move(clip);
}

Animation::Playing* Animation::Find(const std::string& name) {
    for (Playing& p : playing_)
        if (p.name == name)
            return &p;
    return nullptr;
}

void Animation::Play(const std::string& name) {
    // Built before the list is cleared: an unknown name throws here and what was playing goes on.
    ClipPlayer player(Named(name));
    playing_.clear();
    playing_.push_back({name, std::move(player), 1, 1, 0});
}

void Animation::Play() {
    for (const auto& [key, clip] : clips_)
        if (clip == default_)
            return Play(key);
    throw std::invalid_argument("the animation on " + sceneObject().name() +
                                " has no default clip to play");
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    // Written as a negation so that NaN, like zero and negative lengths, switches at once instead
    // of reaching the division.
    if (!(fadeLength > 0))
        return Play(name);
    const auto& clip = Named(name);
    // A length of 0.5 s gives a rate of 2 per second: a clip at weight 1 fades out in 0.5 s, one
    // at 0.6 in 0.3 s.
    const float rate = 1 / fadeLength;
    for (Playing& p : playing_) {
        p.target = 0;
        p.fadeRate = rate;
    }
    Playing* fadingIn = Find(name);
    if (!fadingIn) {
        playing_.push_back({name, ClipPlayer(clip), 0, 1, rate});
        return;
    }
    // The loop above aimed this entry at 0 and gave it the new rate; turning the target back lets
    // it rise from its present weight.
    fadingIn->target = 1;
}

void Animation::Stop() {
    playing_.clear();
}

void Animation::Stop(const std::string& name) {
    std::erase_if(playing_, [&](const Playing& p) { return p.name == name; });
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const Playing& p) { return p.name == name; });
}

void Animation::Start() {
    // A clip that was started before this call is left playing.
    if (playAutomatically && default_ && playing_.empty())
        Play();
}

void Animation::Update() {
    if (playing_.empty())
        return;
    const double step = Time::deltaTime() * speed;
    std::vector<std::string> ended;
    std::vector<ClipSample> pose;
    for (Playing& p : playing_) {
        for (int ends = p.player.Advance(step); ends > 0; --ends)
            ended.push_back(p.name);
        // Fades run on game time without `speed`: at speed 2, a 0.5 s fade still takes 0.5 s.
        const float move = static_cast<float>(p.fadeRate * Time::deltaTime());
        p.weight = p.weight < p.target ? std::min(p.target, p.weight + move)
                                       : std::max(p.target, p.weight - move);
        pose.push_back({&p.player.clip(), p.player.time(), p.weight});
    }
    // The samples point at the players' clips, so the pose is applied before entries are erased. A
    // finished clip thus still sets its last pose.
    ApplyBlendedClips(sceneObject(), pose);
    std::erase_if(playing_, [](const Playing& p) {
        return p.player.finished() || (p.weight <= 0 && p.target <= 0);
    });
    // Comes last and uses copied names, because a handler may call Play or Stop and so change
    // playing_.
    RaiseClipEnds(onClipEnd, ended);
}

}  // namespace velmor
