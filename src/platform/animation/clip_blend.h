#pragma once

#include <span>

#include "platform/animation/animation_clip.h"

namespace velmor {

class SceneObject;

// One clip's part in a pose: the clip, its play time and its weight.
struct ClipSample {
    const AnimationClip* clip;
    double time;
    float weight;
};

// Sets the properties that the clips drive on `root` and the objects below it: each
// property takes the average of the clips that drive it, by their weights. Properties no
// clip drives keep their values; curves whose object (or sprite renderer) is missing do
// nothing.
void ApplyBlendedClips(SceneObject& root, std::span<const ClipSample> samples);

}  // namespace velmor
