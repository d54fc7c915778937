#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/shader.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"
#include "platform/transitions/effect_timeline.h"

namespace velmor {

// What a view draws an effect with in the current frame, by name: numbers in x,
// vectors in x and y, colours as (r, g, b, a).
using EffectValues = std::map<std::string, Vector4>;

// A full-screen transition effect: the runner captures the screen, then plays the
// effect's timeline over the captured picture; the effect sets the values its shader
// draws with as the timeline goes. The value fields of each effect are read when it
// starts, so they are set between construction and the runner's Start.
class TransitionEffect {
  public:
    virtual ~TransitionEffect() = default;
    TransitionEffect(const TransitionEffect&) = delete;
    TransitionEffect& operator=(const TransitionEffect&) = delete;

    const std::string& name() const { return name_; }
    // Null when the effect was given none (or what it was given was not a shader).
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // The screen as it was when the effect started; null when no view can capture it.
    const std::shared_ptr<Texture>& picture() const { return picture_; }
    const EffectValues& values() const { return values_; }
    // The named value's first number (0 when the effect has not set it).
    float Value(const std::string& name) const;

    // Seconds played and the whole length of the timeline; both 0 until the effect starts.
    double elapsed() const { return timeline_.position(); }
    double length() const { return timeline_.duration(); }

  protected:
    TransitionEffect(std::string name, std::shared_ptr<Shader> shader)
        : name_(std::move(name)), shader_(std::move(shader)) {}

    // Lays out the effect's steps from its value fields.
    virtual void Build(EffectTimeline& timeline) = 0;

    void Set(const std::string& name, float value) { values_[name] = {value, 0, 0, 0}; }
    void Set(const std::string& name, Vector2 value) { values_[name] = {value.x, value.y, 0, 0}; }
    void Set(const std::string& name, Color value) {
        values_[name] = {value.r, value.g, value.b, value.a};
    }

  private:
    friend class TransitionRunner;
    void Begin(std::shared_ptr<Texture> picture);
    EffectTimeline::Marks Advance(double seconds) { return timeline_.Advance(seconds); }

    std::string name_;
    std::shared_ptr<Shader> shader_;
    std::shared_ptr<Texture> picture_;
    EffectValues values_;
    EffectTimeline timeline_;
};

}  // namespace velmor
