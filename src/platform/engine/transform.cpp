#include "platform/engine/transform.h"

#include <algorithm>
#include <stdexcept>

namespace velmor {

void Transform::SetParent(Transform* parent) {
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this)
            throw std::invalid_argument("a transform cannot be parented to itself");
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
}

void Transform::DetachChildren() {
    for (Transform* child : children_)
        child->parent_ = nullptr;
    children_.clear();
    SetParent(nullptr);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition + localRotation * Vector3::Scale(localScale, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::set_position(Vector3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vector3 relative = Quaternion::Inverse(parent_->rotation()) * (world - parent_->position());
    Vector3 scale = parent_->lossyScale();
    localPosition = {scale.x ? relative.x / scale.x : 0, scale.y ? relative.y / scale.y : 0,
                     scale.z ? relative.z / scale.z : 0};
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::set_rotation(Quaternion world) {
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

}  // namespace velmor
