#pragma once

#include <memory>

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tweens of a transform's position, rotation and scale. Each starts at once
// and returns its tween; the tween ends with the transform's scene object.
// Positions and scales snap to whole numbers when asked.
class TransformTweens {
  public:
    using Handle = std::shared_ptr<Tween>;

    static Handle MoveTo(Transform* target, Vector3 end, float duration, bool snapping);
    static Handle MoveXTo(Transform* target, float end, float duration, bool snapping);
    static Handle MoveYTo(Transform* target, float end, float duration, bool snapping);
    static Handle MoveZTo(Transform* target, float end, float duration, bool snapping);
    static Handle LocalMoveTo(Transform* target, Vector3 end, float duration, bool snapping);
    static Handle LocalMoveXTo(Transform* target, float end, float duration, bool snapping);
    static Handle LocalMoveYTo(Transform* target, float end, float duration, bool snapping);
    static Handle LocalMoveZTo(Transform* target, float end, float duration, bool snapping);

    // Euler angles in degrees, read as the mode says.
    static Handle RotateTo(Transform* target, Vector3 angles, float duration, RotateMode mode);
    static Handle LocalRotateTo(Transform* target, Vector3 angles, float duration, RotateMode mode);
    static Handle RotateTo(Transform* target, Quaternion end, float duration);
    static Handle LocalRotateTo(Transform* target, Quaternion end, float duration);

    // Local scale.
    static Handle ScaleTo(Transform* target, Vector3 end, float duration);
    static Handle ScaleTo(Transform* target, float end, float duration);
    static Handle ScaleXTo(Transform* target, float end, float duration);
    static Handle ScaleYTo(Transform* target, float end, float duration);
    static Handle ScaleZTo(Transform* target, float end, float duration);

    // Blendable: by an amount, adding up with other blendable tweens of the property.
    static Handle BlendableMoveBy(Transform* target, Vector3 by, float duration, bool snapping);
    static Handle BlendableLocalMoveBy(Transform* target, Vector3 by, float duration,
                                       bool snapping);
    // About the object's own axes in AddLocalAxes mode, else about those of its parent space.
    static Handle BlendableRotateBy(Transform* target, Vector3 angles, float duration,
                                    RotateMode mode);
    static Handle BlendableLocalRotateBy(Transform* target, Vector3 angles, float duration,
                                         RotateMode mode);
    static Handle BlendableScaleBy(Transform* target, Vector3 by, float duration);

    // Shakes of the local position, rotation (degrees) and scale; a number strength
    // is that strength on every axis. See ShakePath.
    static Handle ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato,
                                float randomness, bool snapping, bool fadeOut);
    static Handle ShakePosition(Transform* target, float duration, float strength, int vibrato,
                                float randomness, bool snapping, bool fadeOut);
    static Handle ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato,
                                float randomness, bool fadeOut);
    static Handle ShakeRotation(Transform* target, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut);
    static Handle ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato,
                             float randomness, bool fadeOut);
    static Handle ShakeScale(Transform* target, float duration, float strength, int vibrato,
                             float randomness, bool fadeOut);

    // Punches of the local position, rotation (degrees) and scale. See PunchPath.
    static Handle PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato,
                                float elasticity, bool snapping);
    static Handle PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato,
                                float elasticity);
    static Handle PunchScale(Transform* target, Vector3 punch, float duration, int vibrato,
                             float elasticity);
};

}  // namespace velmor
