/*
 * Declares the script-facing starters that animate transforms, rigid bodies, cameras, lights,
 * materials, audio sources, lines and trails. Overloads sharing a name are told apart by the
 * target's pointer type and then by the kind of value. Most starters take the target, the end
 * value and the duration, then the options and last the completion function; shakes put the
 * duration second. The returned handle is shared, so a caller can go on to set ease, loops or
 * delay on the tween, or ignore it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/light.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/rect.h"
#include "platform/engine/rigid_body.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "platform/lua/lua_ref.h"
#include "platform/tween/color_pair.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tween starters for the scripts. Each starts the tweening library's tween of
// the same kind with the same arguments and, when given a script function,
// calls it (with no arguments) once, when the tween completes; the reference to
// the function is released after that call, or with the tween if it never
// completes. The class holds no state.
class TweenProxy {
  public:
    using Handle = std::shared_ptr<Tween>;
    // There are only static members, so an instance would have no use; deleting the constructor
    // turns an attempt to make one into a compile error.
    TweenProxy() = delete;

    // The defaults of the trailing parameters, named here once: the declarations below
    // and the script registration (which cannot read a default argument back) use them.
    static constexpr bool kSnapping = false;
    // Under this default a DORotate to an angle of 360 from 0 has nothing to turn, since both are
    // the same orientation. Full spins need another mode passed explicitly.
    static constexpr RotateMode kMode = RotateMode::ShortestPath;
    // Shared by the punches and the shakes. It is an integer, so a fractional argument from C++ is
    // cut off: 2.5 becomes 2.
    static constexpr int kVibrato = 10;
    // Used by the three punches only; the shakes take a randomness in this position instead.
    static constexpr float kElasticity = 1;
    // Used by the shake overloads only.
    static constexpr float kRandomness = 90;
    // Every shake takes this as the last option before the completion function, so a C++ caller
    // who passes a function has to write out this argument and the ones before it.
    static constexpr bool kFadeOut = true;
    // A shake's strength: of a transform's position or scale, of a camera's position, and
    // of any rotation (in degrees).
    static constexpr float kShakeStrength = 1;
    // The pointer type decides which default applies: shaking a camera's position without a
    // strength uses 3, shaking a transform's uses 1.
    static constexpr float kCameraShakeStrength = 3;
    // Shared by the transform and camera overloads, unlike the position strengths.
    static constexpr float kRotationShakeStrength = 90;

    // Differs from DOMove only in the case of its second letter and in having no snapping option:
    // the fourth argument here is the completion function, there it is the bool.
    static Handle DoMove(Transform* target, Vector3 pos, float duration,
                         LuaFunction onComplate = {});
    // The aspect is width divided by height, so a 16:9 picture is about 1.78.
    static Handle DOAspect(Camera* target, float endValue, float duration,
                           LuaFunction onComplate = {});
    static Handle DOBlendableColor(Light* target, Color endValue, float duration,
                                   LuaFunction onComplate = {});
    // The property name comes before the duration, not among the trailing options. The type of the
    // third argument, string or number, selects between this overload and the next.
    static Handle DOBlendableColor(Material* target, Color endValue, const std::string& property,
                                   float duration, LuaFunction onComplate = {});
    static Handle DOBlendableColor(Material* target, Color endValue, float duration,
                                   LuaFunction onComplate = {});
    // The By starters take a change, not a destination: a byValue of (0, 2, 0) from a local y of 3
    // ends at 5 if nothing else moves the object.
    static Handle DOBlendableLocalMoveBy(Transform* target, Vector3 byValue, float duration,
                                         bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOBlendableLocalRotateBy(Transform* target, Vector3 byValue, float duration,
                                           RotateMode mode = kMode, LuaFunction onComplate = {});
    static Handle DOBlendableMoveBy(Transform* target, Vector3 byValue, float duration,
                                    bool snapping = kSnapping, LuaFunction onComplate = {});
    // The mode applies to byValue, which is an amount in degrees about each axis, not a final
    // orientation.
    static Handle DOBlendableRotateBy(Transform* target, Vector3 byValue, float duration,
                                      RotateMode mode = kMode, LuaFunction onComplate = {});
    static Handle DOBlendableScaleBy(Transform* target, Vector3 byValue, float duration,
                                     LuaFunction onComplate = {});
    static Handle DOColor(Camera* target, Color endValue, float duration,
                          LuaFunction onComplate = {});
    static Handle DOColor(Light* target, Color endValue, float duration,
                          LuaFunction onComplate = {});
    static Handle DOColor(Material* target, Color endValue, const std::string& property,
                          float duration, LuaFunction onComplate = {});
    static Handle DOColor(Material* target, Color endValue, float duration,
                          LuaFunction onComplate = {});
    // The only starter that is also given its start value; the others are told only where to end
    // or how far to go. Both pairs have the same type, so swapping them compiles and runs the
    // colours backwards.
    static Handle DOColor(LineRenderer* target, ColorPair startValue, ColorPair endValue,
                          float duration, LuaFunction onComplate = {});
    // For a material the end value is an alpha, 0 being fully transparent; the colour channels are
    // not part of the call.
    static Handle DOFade(Material* target, float endValue, const std::string& property,
                         float duration, LuaFunction onComplate = {});
    static Handle DOFade(Material* target, float endValue, float duration,
                         LuaFunction onComplate = {});
    // Same name as the material fades, but for an audio source the faded value is the volume.
    static Handle DOFade(AudioSource* target, float endValue, float duration,
                         LuaFunction onComplate = {});
    // A camera's far plane has to stay beyond its near plane, so choose the end value with any
    // DONearClipPlane tween on the same camera in mind.
    static Handle DOFarClipPlane(Camera* target, float endValue, float duration,
                                 LuaFunction onComplate = {});
    // Shows only on a perspective camera; DOOrthoSize is the counterpart for an orthographic one.
    static Handle DOFieldOfView(Camera* target, float endValue, float duration,
                                LuaFunction onComplate = {});
    static Handle DOFloat(Material* target, float endValue, const std::string& property,
                          float duration, LuaFunction onComplate = {});
    static Handle DOIntensity(Light* target, float endValue, float duration,
                              LuaFunction onComplate = {});
    // Local values are relative to the parent. Under an unrotated, unscaled parent at x 10, an end
    // x of 2 arrives at world x 12, while DOMove with the same value arrives at world x 2.
    static Handle DOLocalMove(Transform* target, Vector3 endValue, float duration,
                              bool snapping = kSnapping, LuaFunction onComplate = {});
    // The single-axis starters take one float, so movements along different axes can have their
    // own durations and eases.
    static Handle DOLocalMoveX(Transform* target, float endValue, float duration,
                               bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOLocalMoveY(Transform* target, float endValue, float duration,
                               bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOLocalMoveZ(Transform* target, float endValue, float duration,
                               bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOLocalRotate(Transform* target, Vector3 endValue, float duration,
                                RotateMode mode = kMode, LuaFunction onComplate = {});
    // Takes no RotateMode: a quaternion names an orientation, and 0 and 360 degrees are the same
    // one, so extra turns cannot be expressed. Use DOLocalRotate with angles for those.
    static Handle DOLocalRotateQuaternion(Transform* target, Quaternion endValue, float duration,
                                          LuaFunction onComplate = {});
    static Handle DOMove(Transform* target, Vector3 endValue, float duration,
                         bool snapping = kSnapping, LuaFunction onComplate = {});
    // Body and transform overloads have the same parameters otherwise, so the static type of the
    // pointer decides which one runs, and a bare nullptr is ambiguous and does not compile.
    static Handle DOMove(RigidBody* target, Vector3 endValue, float duration,
                         bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOMoveX(RigidBody* target, float endValue, float duration,
                          bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOMoveX(Transform* target, float endValue, float duration,
                          bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOMoveY(RigidBody* target, float endValue, float duration,
                          bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOMoveY(Transform* target, float endValue, float duration,
                          bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOMoveZ(RigidBody* target, float endValue, float duration,
                          bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOMoveZ(Transform* target, float endValue, float duration,
                          bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DONearClipPlane(Camera* target, float endValue, float duration,
                                  LuaFunction onComplate = {});
    static Handle DOOffset(Material* target, Vector2 endValue, const std::string& property,
                           float duration, LuaFunction onComplate = {});
    static Handle DOOffset(Material* target, Vector2 endValue, float duration,
                           LuaFunction onComplate = {});
    static Handle DOOrthoSize(Camera* target, float endValue, float duration,
                              LuaFunction onComplate = {});
    static Handle DOPitch(AudioSource* target, float endValue, float duration,
                          LuaFunction onComplate = {});
    // The rectangle is in pixels, so the end value depends on the resolution; DORect takes the
    // camera's other rectangle.
    static Handle DOPixelRect(Camera* target, Rect endValue, float duration,
                              LuaFunction onComplate = {});
    // The punch is an offset to swing towards before springing back, not a destination: (0, 1, 0)
    // on an object at y 3 swings towards 4 and settles at 3 again.
    static Handle DOPunchPosition(Transform* target, Vector3 punch, float duration,
                                  int vibrato = kVibrato, float elasticity = kElasticity,
                                  bool snapping = kSnapping, LuaFunction onComplate = {});
    static Handle DOPunchRotation(Transform* target, Vector3 punch, float duration,
                                  int vibrato = kVibrato, float elasticity = kElasticity,
                                  LuaFunction onComplate = {});
    // The punch is added to the present scale. From scale 1, a punch of 0.2 swings towards 1.2,
    // whereas 1.2 would swing towards 2.2.
    static Handle DOPunchScale(Transform* target, Vector3 punch, float duration,
                               int vibrato = kVibrato, float elasticity = kElasticity,
                               LuaFunction onComplate = {});
    static Handle DORect(Camera* target, Rect endValue, float duration,
                         LuaFunction onComplate = {});
    // Two end values come first, so the duration is the fourth argument here.
    static Handle DOResize(TrailRenderer* target, float toStartWidth, float toEndWidth,
                           float duration, LuaFunction onComplate = {});
    static Handle DORotate(RigidBody* target, Vector3 endValue, float duration,
                           RotateMode mode = kMode, LuaFunction onComplate = {});
    static Handle DORotate(Transform* target, Vector3 endValue, float duration,
                           RotateMode mode = kMode, LuaFunction onComplate = {});
    static Handle DORotateQuaternion(Transform* target, Quaternion endValue, float duration,
                                     LuaFunction onComplate = {});
    static Handle DOScale(Transform* target, Vector3 endValue, float duration,
                          LuaFunction onComplate = {});
    // One factor for all three axes: 2 means the same as the vector (2, 2, 2). It is an end value,
    // not a multiplier of the present scale.
    static Handle DOScale(Transform* target, float endValue, float duration,
                          LuaFunction onComplate = {});
    static Handle DOScaleX(Transform* target, float endValue, float duration,
                           LuaFunction onComplate = {});
    static Handle DOScaleY(Transform* target, float endValue, float duration,
                           LuaFunction onComplate = {});
    static Handle DOScaleZ(Transform* target, float endValue, float duration,
                           LuaFunction onComplate = {});
    static Handle DOShadowStrength(Light* target, float endValue, float duration,
                                   LuaFunction onComplate = {});
    // Shakes take their duration right after the target.
    static Handle DOShakePosition(Transform* target, float duration, Vector3 strength,
                                  int vibrato = kVibrato, float randomness = kRandomness,
                                  bool snapping = kSnapping, bool fadeOut = kFadeOut,
                                  LuaFunction onComplate = {});
    // Strength and duration are both floats, so swapping them compiles: (target, 2, 0.5) shakes
    // for 2 seconds at strength 0.5. Leaving the strength out selects this overload, because the
    // Vector3 one requires it.
    static Handle DOShakePosition(Transform* target, float duration,
                                  float strength = kShakeStrength, int vibrato = kVibrato,
                                  float randomness = kRandomness, bool snapping = kSnapping,
                                  bool fadeOut = kFadeOut, LuaFunction onComplate = {});
    // There is no snapping option for a camera, so the sixth argument is fadeOut here but snapping
    // in the transform overloads. Check that bool when changing a call from one target to the
    // other.
    static Handle DOShakePosition(Camera* target, float duration,
                                  float strength = kCameraShakeStrength, int vibrato = kVibrato,
                                  float randomness = kRandomness, bool fadeOut = kFadeOut,
                                  LuaFunction onComplate = {});
    // A strength per axis: (1, 0, 0) shakes along x alone.
    static Handle DOShakePosition(Camera* target, float duration, Vector3 strength,
                                  int vibrato = kVibrato, float randomness = kRandomness,
                                  bool fadeOut = kFadeOut, LuaFunction onComplate = {});
    // The strength is in degrees about each axis. As with a camera's position there is no
    // snapping, so fadeOut follows randomness directly.
    static Handle DOShakeRotation(Transform* target, float duration, Vector3 strength,
                                  int vibrato = kVibrato, float randomness = kRandomness,
                                  bool fadeOut = kFadeOut, LuaFunction onComplate = {});
    static Handle DOShakeRotation(Transform* target, float duration,
                                  float strength = kRotationShakeStrength, int vibrato = kVibrato,
                                  float randomness = kRandomness, bool fadeOut = kFadeOut,
                                  LuaFunction onComplate = {});
    static Handle DOShakeRotation(Camera* target, float duration,
                                  float strength = kRotationShakeStrength, int vibrato = kVibrato,
                                  float randomness = kRandomness, bool fadeOut = kFadeOut,
                                  LuaFunction onComplate = {});
    static Handle DOShakeRotation(Camera* target, float duration, Vector3 strength,
                                  int vibrato = kVibrato, float randomness = kRandomness,
                                  bool fadeOut = kFadeOut, LuaFunction onComplate = {});
    // The strength is relative to scale, not distance: the default of 1 is as large as the whole
    // size of an object at scale 1, so small objects usually want less.
    static Handle DOShakeScale(Transform* target, float duration, float strength = kShakeStrength,
                               int vibrato = kVibrato, float randomness = kRandomness,
                               bool fadeOut = kFadeOut, LuaFunction onComplate = {});
    static Handle DOShakeScale(Transform* target, float duration, Vector3 strength,
                               int vibrato = kVibrato, float randomness = kRandomness,
                               bool fadeOut = kFadeOut, LuaFunction onComplate = {});
    static Handle DOTiling(Material* target, Vector2 endValue, const std::string& property,
                           float duration, LuaFunction onComplate = {});
    static Handle DOTiling(Material* target, Vector2 endValue, float duration,
                           LuaFunction onComplate = {});
    // Two times meet here: endValue is the trail's own time setting, duration is how long the
    // change to it takes.
    static Handle DOTime(TrailRenderer* target, float endValue, float duration,
                         LuaFunction onComplate = {});
    // Like DOFloat, this has no overload without a property name, so the caller has to say which
    // material property to change.
    static Handle DOVector(Material* target, Vector4 endValue, const std::string& property,
                           float duration, LuaFunction onComplate = {});

    // Installs onComplate as the tween's completion callback (none when it is nil)
    // and returns the tween.
    static Handle SetCompleteCall(Handle tweener, LuaFunction onComplate = {});
};

}  // namespace velmor
