#include "platform/skeleton/skeleton_animation.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace velmor {

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::set_skeletonData(std::shared_ptr<SkeletonData> data) {
    RemoveObjects();
    data_ = std::move(data);
    state_.reset();
    if (!data_)
        return;
    state_ = std::make_shared<SkeletonAnimationState>(data_);
    for (const BoneData& bone : data_->bones) {
        auto object = SceneObject::Create(bone.name);
        object->SetParent(bone.parent < 0 ? &sceneObject() : bones_[bone.parent].get());
        object->set_layer(sceneObject().layer());
        bones_.push_back(std::move(object));
    }
    for (const SlotData& slot : data_->slots) {
        auto object = SceneObject::Create(slot.name);
        object->SetParent(bones_[slot.bone].get());
        object->set_layer(sceneObject().layer());
        slots_.push_back(object->AddComponent<SpriteRenderer>());
    }
    shown_.assign(data_->slots.size(), std::string(1, '\0'));
    set_sortingOrder(sortingOrder_);
    Pose();
}

const std::shared_ptr<SkeletonAnimationState>& SkeletonAnimation::state() const {
    if (!state_)
        throw std::logic_error("the skeleton animation has no skeleton");
    return state_;
}

void SkeletonAnimation::set_sortingOrder(int order) {
    sortingOrder_ = order;
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i]->sortingOrder = order + static_cast<int>(i);
}

std::string SkeletonAnimation::animationName() const {
    auto entry = state_ ? state_->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "";
}

void SkeletonAnimation::set_animationName(const std::string& name) {
    if (name.empty())
        state()->ClearTrack(0);
    else
        state()->SetAnimation(0, name, loop);
}

SceneObject* SkeletonAnimation::FindBone(const std::string& bone) const {
    const int index = data_ ? data_->FindBone(bone) : -1;
    return index < 0 ? nullptr : bones_[index].get();
}

SpriteRenderer* SkeletonAnimation::FindSlot(const std::string& slot) const {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    return index < 0 ? nullptr : slots_[index].get();
}

void SkeletonAnimation::Update() {
    if (!state_)
        return;
    state_->Update(static_cast<float>(Time::deltaTime()) * timeScale);
    Pose();
    // The handlers may change the skeleton itself.
    auto state = state_;
    state->Dispatch();
}

// Sets the state's pose on the bone objects and the attachments on the slots.
void SkeletonAnimation::Pose() {
    state_->Apply(pose_, attachments_);
    const float ppu = data_->pixelsPerUnit;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& pose = pose_[i];
        Transform& t = bones_[i]->transform();
        t.localPosition = {pose.x / ppu, pose.y / ppu, 0};
        t.localRotation = Quaternion::Euler({0, 0, pose.rotation});
        t.localScale = {pose.scaleX, pose.scaleY, 1};
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (attachments_[i] == shown_[i])
            continue;
        shown_[i] = attachments_[i];
        const SlotData& slot = data_->slots[i];
        SpriteRenderer& renderer = *slots_[i];
        auto it = slot.attachments.find(attachments_[i]);
        if (it == slot.attachments.end()) {
            renderer.sprite = nullptr;
            continue;
        }
        const AttachmentData& a = it->second;
        renderer.sprite = Sprite::Create(a.texture, a.rect, a.pivot, ppu);
        renderer.color = slot.color;
        Transform& t = renderer.transform();
        t.localPosition = {a.offset.x / ppu, a.offset.y / ppu, 0};
        t.localRotation = Quaternion::Euler({0, 0, a.offset.rotation});
        t.localScale = {a.offset.scaleX, a.offset.scaleY, 1};
    }
}

void SkeletonAnimation::RemoveObjects() {
    // Destroying the roots takes the bones and slots under them along.
    if (Engine::HasCurrent())
        for (size_t i = 0; i < bones_.size(); ++i)
            if (data_->bones[i].parent < 0 && !bones_[i]->destroyed())
                SceneObject::Destroy(*bones_[i]);
    bones_.clear();
    slots_.clear();
    shown_.clear();
}

void SkeletonAnimation::OnDestroy() {
    RemoveObjects();
}

}  // namespace velmor
