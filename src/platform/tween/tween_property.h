#pragma once

#include <functional>
#include <utility>

#include "platform/engine/vector3.h"

namespace velmor {

// How a tween reads and writes the property it animates. The tween calls them
// only while its target object is alive.
template <class V>
struct TweenProperty {
    std::function<V()> get;
    std::function<void(V)> set;
};

// A public field of an object.
template <class C, class V>
TweenProperty<V> FieldOf(C* object, V C::*field) {
    return {[object, field] { return object->*field; },
            [object, field](V value) { object->*field = value; }};
}

// One axis of a vector property; writing it keeps the other two as they are then.
inline TweenProperty<float> AxisOf(TweenProperty<Vector3> vector, float Vector3::*axis) {
    return {[get = vector.get, axis] { return get().*axis; },
            [vector = std::move(vector), axis](float value) {
                Vector3 v = vector.get();
                v.*axis = value;
                vector.set(v);
            }};
}

}  // namespace velmor
