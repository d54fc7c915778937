#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"

namespace velmor {

// A skeleton description that does not read; the message says where and why.
class SkeletonFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A bone's place in its parent: position in pixels, rotation in degrees, scale.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    BonePose setup;
};

// A picture a slot can show: a rectangle of an image (a plain white one without an
// image), its pivot, and its place on the slot's bone.
struct AttachmentData {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    BonePose offset;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    Color color = Color::white();
    std::map<std::string, AttachmentData> attachments;
};

// Keys of a bone timeline: rotate keys use x (degrees added to the setup rotation),
// translate keys x and y (pixels added to the setup position), scale keys x and y
// (factors of the setup scale). A stepped key holds its value until the next key.
struct TimelineKey {
    float time = 0;
    float x = 0, y = 0;
    bool stepped = false;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<TimelineKey> rotate, translate, scale;
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: the slot shows nothing
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
};

struct SkeletonEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<SkeletonEvent> events;  // by time
};

// A skeleton read from its JSON description (docs/skeletons.md): bones, slots with their
// attachments, animations. Never changed once read, so states and components share it.
class SkeletonData {
  public:
    std::string name;
    float pixelsPerUnit = 100;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkeletonAnimationData> animations;

    // `where` names the description in errors; images are read relative to `folder`.
    static std::shared_ptr<SkeletonData> FromText(const std::string& text, const std::string& where,
                                                  const std::string& folder);
    static std::shared_ptr<SkeletonData> Load(const std::string& path);

    int FindBone(const std::string& bone) const;
    int FindSlot(const std::string& slot) const;
    // Null when there is no animation of that name.
    const SkeletonAnimationData* FindAnimation(const std::string& animation) const;
};

}  // namespace velmor
