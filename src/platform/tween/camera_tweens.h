/*
 * Declares static functions that start a tween on a given camera and return a shared handle to it,
 * so callers need no object of this class.
 */
#pragma once

#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tweens of a camera's settings, and shakes of its object's local position and
// rotation. Each ends with the camera.
class CameraTweens {
  public:
    using Handle = std::shared_ptr<Tween>;

    static Handle AspectTo(Camera* target, float end, float duration);
    static Handle ColorTo(Camera* target, Color end, float duration);  // background colour
    static Handle FarClipPlaneTo(Camera* target, float end, float duration);
    static Handle NearClipPlaneTo(Camera* target, float end, float duration);
    static Handle FieldOfViewTo(Camera* target, float end, float duration);
    static Handle OrthoSizeTo(Camera* target, float end, float duration);
    // Works through the camera's pixelRect accessors, while RectTo works on its rect field.
    static Handle PixelRectTo(Camera* target, Rect end, float duration);
    static Handle RectTo(Camera* target, Rect end, float duration);

    // One strength serves all three axes: 0.5 acts as the vector (0.5, 0.5, 0.5).
    static Handle ShakePosition(Camera* target, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut);
    // Takes a separate strength for x, y and z.
    static Handle ShakePosition(Camera* target, float duration, Vector3 strength, int vibrato,
                                float randomness, bool fadeOut);
    // Drives the local rotation and leaves the local position alone, so it writes a different
    // property from ShakePosition.
    static Handle ShakeRotation(Camera* target, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut);
    static Handle ShakeRotation(Camera* target, float duration, Vector3 strength, int vibrato,
                                float randomness, bool fadeOut);
};

}  // namespace velmor
