#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/clip_end_handler.h"
#include "platform/animation/clip_player.h"
#include "platform/engine/component.h"

namespace velmor {

// Plays clips by name on its object, one at a time or cross-faded, in game time times
// `speed`. A clip that plays once stops at its end and leaves its last pose. Every time a
// playing clip reaches its end, `onClipEnd` is told its name, after the frame's pose is set.
class Animation : public Component {
  public:
    float speed = 1;
    // Plays the default clip when the component starts.
    bool playAutomatically = true;
    ClipEndHandler onClipEnd;

    // Adds the clip under `name` (the clip's own name when empty); the first clip added is
    // the default one. A clip of that name is replaced.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name = "");
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    // Null when there is no clip of that name. Clips are shared: a script holding one keeps
    // it after it is removed.
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    // The default clip (null without clips).
    const std::shared_ptr<AnimationClip>& clip() const { return default_; }
    void set_clip(std::shared_ptr<AnimationClip> clip);

    // Plays the named clip from its start and stops every other one.
    void Play(const std::string& name);
    // Plays the default clip.
    void Play();
    // Fades the named clip in and every other one out over `fadeLength` seconds; the clip
    // starts from its start unless it plays already.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return !playing_.empty(); }

  protected:
    void Start() override;
    void Update() override;

  private:
    struct Playing {
        std::string name;
        ClipPlayer player;
        float weight;
        float target;
        float fadeRate;  // weight per second
    };
    const std::shared_ptr<AnimationClip>& Named(const std::string& name) const;
    Playing* Find(const std::string& name);

    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> clips_;
    std::shared_ptr<AnimationClip> default_;
    std::vector<Playing> playing_;
};

}  // namespace velmor
