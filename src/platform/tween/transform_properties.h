/*
 * Gives tweens a getter and setter pair for each transform property, so that one tween class can
 * drive any of them. Making a pair only captures the pointer; the transform is read or written
 * when a function is called. The bare pointer does not keep the transform alive, so it must
 * outlive those calls.
 */
#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween_property.h"

namespace velmor {

// The properties of a transform as tweens read and write them.
struct TransformProperties {
    static TweenProperty<Vector3> Position(Transform* t) {
        return {[t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }};
    }
    static TweenProperty<Vector3> LocalPosition(Transform* t) {
        return {[t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }};
    }
    static TweenProperty<Quaternion> Rotation(Transform* t) {
        return {[t] { return t->rotation(); }, [t](Quaternion q) { t->set_rotation(q); }};
    }
    static TweenProperty<Quaternion> LocalRotation(Transform* t) {
        return {[t] { return t->localRotation; }, [t](Quaternion q) { t->localRotation = q; }};
    }
    static TweenProperty<Vector3> LocalScale(Transform* t) {
        return {[t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }};
    }
};

}  // namespace velmor
