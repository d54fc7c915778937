/*
 * Turns each camera request into a tween that has the camera as its target. Settings go through
 * CameraTo, with a property made from a plain field or from an accessor pair. Shakes are path
 * tweens over the local position or rotation of the camera's transform, and their scalar forms
 * forward to the vector forms.
 */
#include "platform/tween/camera_tweens.h"

#include "platform/tween/path_tween.h"
#include "platform/tween/transform_properties.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

namespace {

using Handle = CameraTweens::Handle;

// V comes from the property and the end value. Callers that pass a braced pair of lambdas must
// name it, as in CameraTo<float>, because a braced list gives the compiler nothing to deduce from.
template <class V>
Handle CameraTo(Camera* c, TweenProperty<V> property, V end, float duration) {
    return StartTween<ValueTween<V>>(TweenTarget(c), duration, std::move(property), end);
}

// The shakes need the transform before any tween exists to check its target, so a null or
// destroyed camera is caught here and yields null instead of a call to transform().
Transform* TransformOf(Camera* c) {
    return c && !c->destroyed() ? &c->transform() : nullptr;
}

// Spreads one strength over the axes: 0.5 becomes (0.5, 0.5, 0.5).
Vector3 Uniform(float value) {
    return {value, value, value};
}

}  // namespace

Handle CameraTweens::AspectTo(Camera* c, float end, float duration) {
    // The aspect is reached through accessors, so it needs its own lambdas where the field tweens
    // use FieldOf.
    return CameraTo<float>(c, {[c] { return c->aspect(); }, [c](float v) { c->set_aspect(v); }},
                           end, duration);
}
Handle CameraTweens::ColorTo(Camera* c, Color end, float duration) {
    return CameraTo(c, FieldOf(c, &Camera::backgroundColor), end, duration);
}
Handle CameraTweens::FarClipPlaneTo(Camera* c, float end, float duration) {
    return CameraTo(c, FieldOf(c, &Camera::farClipPlane), end, duration);
}
Handle CameraTweens::NearClipPlaneTo(Camera* c, float end, float duration) {
    return CameraTo(c, FieldOf(c, &Camera::nearClipPlane), end, duration);
}
Handle CameraTweens::FieldOfViewTo(Camera* c, float end, float duration) {
    return CameraTo(c, FieldOf(c, &Camera::fieldOfView), end, duration);
}
Handle CameraTweens::OrthoSizeTo(Camera* c, float end, float duration) {
    return CameraTo(c, FieldOf(c, &Camera::orthographicSize), end, duration);
}
Handle CameraTweens::PixelRectTo(Camera* c, Rect end, float duration) {
    return CameraTo<Rect>(c, {[c] { return c->pixelRect(); }, [c](Rect r) { c->set_pixelRect(r); }},
                          end, duration);
}
Handle CameraTweens::RectTo(Camera* c, Rect end, float duration) {
    return CameraTo(c, FieldOf(c, &Camera::rect), end, duration);
}

Handle CameraTweens::ShakePosition(Camera* c, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // The Vector3 argument selects the other overload, so this call does not recurse.
    return ShakePosition(c, duration, Uniform(strength), vibrato, randomness, fadeOut);
}
Handle CameraTweens::ShakePosition(Camera* c, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // The target is the camera although the property belongs to its transform, so the tween's life
    // follows the camera.
    return StartTween<PathTween<Vector3>>(TweenTarget(c), duration,
                                          TransformProperties::LocalPosition(TransformOf(c)),
                                          ShakePath(strength, vibrato, randomness, fadeOut));
}
Handle CameraTweens::ShakeRotation(Camera* c, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    return ShakeRotation(c, duration, Uniform(strength), vibrato, randomness, fadeOut);
}
Handle CameraTweens::ShakeRotation(Camera* c, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // ShakePath is built from the same arguments as for a position shake; the Quaternion type of
    // the path tween makes it act on a rotation.
    return StartTween<PathTween<Quaternion>>(TweenTarget(c), duration,
                                             TransformProperties::LocalRotation(TransformOf(c)),
                                             ShakePath(strength, vibrato, randomness, fadeOut));
}

}  // namespace velmor
