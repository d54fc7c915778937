#pragma once

#include <string>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace velmor {

class Object;
class SceneObject;

// Which axes a move or turn is measured along: the world's or the object's own.
enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a scene object relative to its parent. The children
// are kept in sibling order; the roots' sibling order is their order in the scene.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& sceneObject() const { return owner_; }
    // The scene object again, as the engine object this transform lives in.
    Object& ownerObject() const;
    const std::string& name() const;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Re-parents as the last child; null makes it a root. With worldPositionStays the
    // world pose is kept, otherwise the local one. A parent may not be its own
    // descendant. Components wake, or are disabled, when the move changes whether the
    // object is active in the hierarchy.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for an index outside 0..childCount-1.
    Transform& GetChild(int index) const;
    // The descendant at a path of child names ("arm/hand"), or null.
    Transform* Find(const std::string& path) const;
    // Makes every child a root, keeping its world pose.
    void DetachChildren();

    int GetSiblingIndex() const;
    // Moves among the siblings; an index past either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition = {};
    Quaternion localRotation = {};
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void set_position(Vector3 world);
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 degrees) { set_rotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void set_localEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    // The object's own axes in the world: z, x and y.
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    // The world-space box around a box of this object's own space.
    Bounds TransformBounds(const Bounds& local) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    // Turns about the axis through the point by degrees; the position moves with it.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    // Turns so that forward points at the target and up leans towards worldUp. A target
    // at the object's own position leaves the rotation as it is.
    void LookAt(Vector3 target, Vector3 worldUp = {0, 1, 0});
    void LookAt(const Transform& target, Vector3 worldUp = {0, 1, 0}) {
        LookAt(target.position(), worldUp);
    }

  private:
    friend class SceneObject;
    void Link(Transform* parent);
    // Parent and children forget this transform (its object is going away).
    void ReleaseFamily();

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace velmor
