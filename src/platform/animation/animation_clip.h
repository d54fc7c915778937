#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/animation_curve.h"

namespace velmor {

// What a clip does past its end: stop there, start again, or run back and forth.
enum class ClipWrap { Once, Loop, PingPong };

// One curve of a clip and what it drives: `path` names the object below the animated one
// ("" for that object, "arm/hand" for a grandchild, by object names).
struct ClipCurve {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

// Curves that move properties of an object and the objects below it over time. Its length
// is the time of its last key.
class AnimationClip {
  public:
    explicit AnimationClip(std::string name = "clip") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    ClipWrap wrap = ClipWrap::Once;

    // Sets the curve of one property (replacing the one it had); `property` is one of the
    // names of AnimatedPropertyName, and an unknown one is an error.
    void SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
    void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
    void ClearCurves() { curves_.clear(); }
    const std::vector<ClipCurve>& curves() const { return curves_; }

    float length() const;
    // The time within the clip that `playTime` seconds of playing show, by its wrap.
    float LocalTime(double playTime) const;

  private:
    std::string name_;
    std::vector<ClipCurve> curves_;
};

}  // namespace velmor
