#pragma once

#include "platform/engine/component.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace velmor {

// A body that physics would move. There is no simulation: the body's pose is its
// object's world position and rotation, and moving the body moves the object.
class RigidBody : public Component {
  public:
    Vector3 position() const;
    void MovePosition(Vector3 position);
    Quaternion rotation() const;
    void MoveRotation(Quaternion rotation);
};

}  // namespace velmor
