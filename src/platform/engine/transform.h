#pragma once

#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace velmor {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& sceneObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Re-parents; null makes it a root. A parent may not be its own descendant.
    void SetParent(Transform* parent);

    Vector3 localPosition = {};
    Quaternion localRotation = {};
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void set_position(Vector3 world);
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    Vector3 TransformPoint(Vector3 local) const;

  private:
    friend class SceneObject;
    void DetachChildren();

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace velmor
