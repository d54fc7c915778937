/*
 * Mixes several clips into one pose and writes it to an object and those below it.
 * ApplyBlendedClips first gathers weighted sums for each object and property over all samples, and
 * only then does Apply write the means, so the order of the samples does not decide which clip
 * wins. Properties that no sample drives keep their values.
 */
#include "platform/animation/clip_blend.h"

#include <map>
#include <string>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_renderer.h"

namespace velmor {

namespace {

// The object at `path` below root ("a/b" by object names), or null.
SceneObject* Find(SceneObject& root, const std::string& path) {
    // For "arm/hand" the first round looks for "arm" and sets start to 4, the second looks for
    // "hand" below it. An empty path skips the loop and gives root; a missing part makes `at` null
    // and ends it.
    SceneObject* at = &root;
    size_t start = 0;
    while (at && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string name = path.substr(start, end - start);
        SceneObject* found = nullptr;
        // Where several children share the name, the first one is taken.
        for (Transform* child : at->transform().children())
            if (child->sceneObject().name() == name) {
                found = &child->sceneObject();
                break;
            }
        at = found;
        start = end + 1;
    }
    return at;
}

// A weighted mean: 10 at weight 0.75 and 20 at 0.25 give 12.5. Dividing by the gathered weight
// lets a property driven by one clip alone keep its full value during a fade. Entries are made
// only for positive weights, so the division is never by zero.
struct Blend {
    double sum = 0;
    double weight = 0;
    float value() const { return static_cast<float>(sum / weight); }
};

using Blends = std::map<AnimatedProperty, Blend>;

// Writes the three axes of a vector property, each where a clip drives it; whether any is.
bool BlendAxes(const Blends& blends, AnimatedProperty x, Vector3& v) {
    // Relies on the y and z properties following x directly in the enum.
    float* axes[] = {&v.x, &v.y, &v.z};
    bool driven = false;
    for (int i = 0; i < 3; ++i)
        if (auto it = blends.find(static_cast<AnimatedProperty>(static_cast<int>(x) + i));
            it != blends.end()) {
            *axes[i] = it->second.value();
            driven = true;
        }
    return driven;
}

void Apply(SceneObject& object, const Blends& blends) {
    Transform& t = object.transform();
    BlendAxes(blends, AnimatedProperty::LocalPositionX, t.localPosition);
    BlendAxes(blends, AnimatedProperty::LocalScaleX, t.localScale);
    // Starts from the present angles so that undriven axes keep theirs, and the rotation is
    // written back only if a curve drives it.
    Vector3 euler = t.localEulerAngles();
    if (BlendAxes(blends, AnimatedProperty::LocalEulerAnglesX, euler))
        t.localRotation = Quaternion::Euler(euler);
    // The map is ordered by enum value, so this and everything after it is taken as a colour
    // channel. The four channels must therefore stay last in the enum, in the order r, g, b, a.
    auto lower = blends.lower_bound(AnimatedProperty::ColorR);
    if (lower == blends.end())
        return;
    auto renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer)
        return;
    float* channels[] = {&renderer->color.r, &renderer->color.g, &renderer->color.b,
                         &renderer->color.a};
    for (auto it = lower; it != blends.end(); ++it)
        *channels[static_cast<int>(it->first) - static_cast<int>(AnimatedProperty::ColorR)] =
            it->second.value();
}

}  // namespace

void ApplyBlendedClips(SceneObject& root, std::span<const ClipSample> samples) {
    std::map<SceneObject*, Blends> targets;
    for (const ClipSample& sample : samples) {
        // Also drops NaN weights, which would spoil the sums of the other samples.
        if (!(sample.weight > 0))
            continue;
        const float local = sample.clip->LocalTime(sample.time);
        for (const ClipCurve& c : sample.clip->curves()) {
            // A clip may name objects that this root lacks; those curves are skipped and the rest
            // still apply.
            SceneObject* target = Find(root, c.path);
            if (!target)
                continue;
            // Keyed by object, so different clips that reach the same one add to the same sums; a
            // new entry starts at zero.
            Blend& blend = targets[target][c.property];
            blend.sum += static_cast<double>(sample.weight) * c.curve.Evaluate(local);
            blend.weight += sample.weight;
        }
    }
    for (auto& [object, blends] : targets)
        Apply(*object, blends);
}

}  // namespace velmor
