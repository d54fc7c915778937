/*
 * Reads and writes go straight to the object's transform; the body stores no pose of its own that
 * could fall out of step.
 */
#include "platform/engine/rigid_body.h"

#include "platform/engine/transform.h"

namespace velmor {

Vector3 RigidBody::position() const {
    return transform().position();
}

void RigidBody::MovePosition(Vector3 position) {
    transform().set_position(position);
}

Quaternion RigidBody::rotation() const {
    return transform().rotation();
}

void RigidBody::MoveRotation(Quaternion rotation) {
    transform().set_rotation(rotation);
}

}  // namespace velmor
