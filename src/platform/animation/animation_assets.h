#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/animation/particle_settings.h"

namespace velmor {

// A description that does not read; the text names the file and the place in it.
class AnimationFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The clips, state machines and particle settings of one JSON description (the format is
// in docs/animation.md). A state machine's states play clips of the same description.
class AnimationAssets {
  public:
    // `where` names the text in errors.
    static std::shared_ptr<AnimationAssets> FromJson(const std::string& text,
                                                     const std::string& where);
    static std::shared_ptr<AnimationAssets> Load(const std::filesystem::path& file);

    // Null (or empty) when the description has nothing of that name.
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    std::shared_ptr<AnimationStateMachine> GetStateMachine(const std::string& name) const;
    std::optional<ParticleSettings> GetParticleSettings(const std::string& name) const;

    const std::map<std::string, std::shared_ptr<AnimationClip>>& clips() const { return clips_; }
    const std::map<std::string, std::shared_ptr<AnimationStateMachine>>& stateMachines() const {
        return machines_;
    }
    const std::map<std::string, ParticleSettings>& particles() const { return particles_; }

  private:
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
    std::map<std::string, std::shared_ptr<AnimationStateMachine>> machines_;
    std::map<std::string, ParticleSettings> particles_;
};

}  // namespace velmor
