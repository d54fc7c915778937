#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation_state.h"

namespace velmor {

// Shows a skeleton on its object: one child object per bone (nested as the bones are),
// and under each bone an object per slot with a SpriteRenderer showing the slot's
// attachment, so the window draws it like any sprite. Each frame the animation state
// moves on by game time times `timeScale`, the pose is set on the bone objects, and then
// the state's handlers run.
class SkeletonAnimation : public Component {
  public:
    ~SkeletonAnimation() override;

    const std::shared_ptr<SkeletonData>& skeletonData() const { return data_; }
    // Builds the bone and slot objects in the setup pose (and drops those of the skeleton
    // before) with a fresh animation state.
    void set_skeletonData(std::shared_ptr<SkeletonData> data);
    // Throws when no skeleton is set.
    const std::shared_ptr<SkeletonAnimationState>& state() const;

    float timeScale = 1;
    // Slots draw at sortingOrder, sortingOrder + 1, ... in their order.
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order);
    // The animation on track 0 (empty for none); setting it plays it there, looping as
    // `loop` says.
    std::string animationName() const;
    void set_animationName(const std::string& name);
    bool loop = true;

    // The object of a bone, or null.
    SceneObject* FindBone(const std::string& bone) const;
    SpriteRenderer* FindSlot(const std::string& slot) const;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Pose();
    void RemoveObjects();

    std::shared_ptr<SkeletonData> data_;
    std::shared_ptr<SkeletonAnimationState> state_;
    std::vector<std::shared_ptr<SceneObject>> bones_;
    std::vector<std::shared_ptr<SpriteRenderer>> slots_;
    std::vector<std::string> shown_;
    std::vector<BonePose> pose_;
    std::vector<std::string> attachments_;
    int sortingOrder_ = 0;
};

}  // namespace velmor
