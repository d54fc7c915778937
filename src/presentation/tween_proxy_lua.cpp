/*
 * Makes the tween starters of TweenProxy callable from Lua scripts. RegisterTweenProxy opens one
 * class builder and hands it to five helpers, each adding a group of static methods. An entry ties
 * together a Lua name, a pointer to a C++ starter, the values for trailing arguments that a script
 * omits, and a help text. Several starters may share a name: Starter then picks the C++ overload
 * at compile time, and the Lua side tells them apart by argument count and types at the call. No
 * tween starts during registration, only when a script calls an entry.
 */
#include "presentation/tween_proxy_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/tween_proxy.h"

namespace velmor {

namespace {

using Handle = TweenProxy::Handle;
using F = LuaFunction;
using Mode = RotateMode;
using S = const std::string&;

// Picks one overload of a starter by its parameter types.
template <class... A>
constexpr auto Starter(Handle (*starter)(A...)) {
    // The parameter type Handle (*)(A...) gives the compiler the wanted signature, without which
    // the address of an overloaded name is ambiguous. For example, Starter<RigidBody*, float,
    // float, bool, F>(&TweenProxy::DOMoveX) yields the rigid body starter and not the Transform
    // one. A plain function pointer fits because the starters are static. The types must be
    // spelled as declared, so S stays a const reference; a list that matches no overload does not
    // compile.
    return starter;
}

// The declarations' defaults, for the trailing arguments that a script leaves out.
constexpr bool kSnapping = TweenProxy::kSnapping;
// Serves the entries that take angles; the quaternion entries have no mode.
constexpr Mode kMode = TweenProxy::kMode;
constexpr int kVibrato = TweenProxy::kVibrato;
// Used by the punches alone; in the shakes kRandomness follows kVibrato instead.
constexpr float kElasticity = TweenProxy::kElasticity;
constexpr float kRandomness = TweenProxy::kRandomness;
constexpr bool kFadeOut = TweenProxy::kFadeOut;
// Fills in the strength of the single-number shakes of a transform's position and scale. The
// per-axis overloads have no default strength, so a script must give one.
constexpr float kShakeStrength = TweenProxy::kShakeStrength;
constexpr float kCameraShakeStrength = TweenProxy::kCameraShakeStrength;
// In degrees, and shared by the single-number rotation shakes of transforms and cameras.
constexpr float kRotationShakeStrength = TweenProxy::kRotationShakeStrength;

// A function pointer does not carry C++ default arguments, so each entry supplies them again
// through Defaults, in the order of the starter's last parameters. DOLocalMove has five parameters
// and two defaults, so a script gives at least target, end value and duration. The fourth argument
// is snapping and the fifth the callback, so a script that wants a callback has to give snapping
// too.
void RegisterMoves(ClassBuilder<TweenProxy>& c) {
    // DoMove and DOMove differ only in the case of one letter, which both C++ and Lua respect.
    // DoMove has no snapping, so its callback comes fourth, where DOMove has a bool. Each Doc text
    // describes the StaticMethod just before it, so a new entry must not be put between the two.
    // DOMove and its X, Y and Z forms are each added twice, with parameter lists that differ in
    // the first type alone, so the target decides which starter runs.
    c.StaticMethod("DoMove", &TweenProxy::DoMove, Defaults(F()))
        .Doc("Moves a transform to a world position, without snapping.")
        .StaticMethod("DOBlendableLocalMoveBy", &TweenProxy::DOBlendableLocalMoveBy,
                      Defaults(kSnapping, F()))
        .Doc("Moves a transform's local position by an amount; blendable moves add up.")
        .StaticMethod("DOBlendableMoveBy", &TweenProxy::DOBlendableMoveBy, Defaults(kSnapping, F()))
        .Doc("Moves a transform's world position by an amount; blendable moves add up.")
        .StaticMethod("DOLocalMove", &TweenProxy::DOLocalMove, Defaults(kSnapping, F()))
        .Doc("Moves a transform to a local position; snapping rounds to whole numbers.")
        .StaticMethod("DOLocalMoveX", &TweenProxy::DOLocalMoveX, Defaults(kSnapping, F()))
        .Doc("Moves a transform's local x to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOLocalMoveY", &TweenProxy::DOLocalMoveY, Defaults(kSnapping, F()))
        .Doc("Moves a transform's local y to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOLocalMoveZ", &TweenProxy::DOLocalMoveZ, Defaults(kSnapping, F()))
        .Doc("Moves a transform's local z to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOMove", Starter<Transform*, Vector3, float, bool, F>(&TweenProxy::DOMove),
                      Defaults(kSnapping, F()))
        .Doc("Moves a transform to a world position; snapping rounds to whole numbers.")
        .StaticMethod("DOMove", Starter<RigidBody*, Vector3, float, bool, F>(&TweenProxy::DOMove),
                      Defaults(kSnapping, F()))
        .Doc("Moves a rigid body's object to a world position; snapping rounds to whole numbers.")
        .StaticMethod("DOMoveX", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveX),
                      Defaults(kSnapping, F()))
        .Doc("Moves a rigid body's world x to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOMoveX", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveX),
                      Defaults(kSnapping, F()))
        .Doc("Moves a transform's world x to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOMoveY", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveY),
                      Defaults(kSnapping, F()))
        .Doc("Moves a rigid body's world y to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOMoveY", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveY),
                      Defaults(kSnapping, F()))
        .Doc("Moves a transform's world y to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOMoveZ", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveZ),
                      Defaults(kSnapping, F()))
        .Doc("Moves a rigid body's world z to the given value; snapping rounds to whole numbers.")
        .StaticMethod("DOMoveZ", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveZ),
                      Defaults(kSnapping, F()))
        .Doc("Moves a transform's world z to the given value; snapping rounds to whole numbers.");
}

// The overloads here part at different arguments. DORotate goes by the target, a RigidBody or a
// Transform, while both DOScale forms take a Transform and differ in the second argument.
// DOScale(t, 2, 1) reaches the float form and brings all axes to 2 in one second; a Vector3 in
// second place gives each axis its own end value.
void RegisterRotationsAndScales(ClassBuilder<TweenProxy>& c) {
    // The mode stands before the callback, so a script that gives a callback to one of the angle
    // entries has to give the mode as well. The scale and quaternion entries have the callback as
    // their one default. A quaternion names an orientation, and 10 and 370 degrees about one axis
    // are the same orientation, so it cannot express an extra full turn.
    c.StaticMethod("DOBlendableLocalRotateBy", &TweenProxy::DOBlendableLocalRotateBy,
                   Defaults(kMode, F()))
        .Doc("Turns a transform's local rotation by angles in degrees; blendable turns add up.")
        .StaticMethod("DOBlendableRotateBy", &TweenProxy::DOBlendableRotateBy, Defaults(kMode, F()))
        .Doc("Turns a transform's world rotation by angles in degrees; blendable turns add up.")
        .StaticMethod("DOBlendableScaleBy", &TweenProxy::DOBlendableScaleBy, Defaults(F()))
        .Doc("Changes a transform's local scale by an amount; blendable scalings add up.")
        .StaticMethod("DOLocalRotate", &TweenProxy::DOLocalRotate, Defaults(kMode, F()))
        .Doc("Turns a transform's local rotation to Euler angles (degrees), read as the mode says.")
        .StaticMethod("DOLocalRotateQuaternion", &TweenProxy::DOLocalRotateQuaternion,
                      Defaults(F()))
        .Doc("Turns a transform's local rotation to the given rotation.")
        .StaticMethod("DORotate",
                      Starter<RigidBody*, Vector3, float, Mode, F>(&TweenProxy::DORotate),
                      Defaults(kMode, F()))
        .Doc("Turns a rigid body's object to world Euler angles in degrees, read as the mode says.")
        .StaticMethod("DORotate",
                      Starter<Transform*, Vector3, float, Mode, F>(&TweenProxy::DORotate),
                      Defaults(kMode, F()))
        .Doc("Turns a transform to world Euler angles (degrees), read as the mode says.")
        .StaticMethod("DORotateQuaternion", &TweenProxy::DORotateQuaternion, Defaults(F()))
        .Doc("Turns a transform's world rotation to the given rotation.")
        .StaticMethod("DOScale", Starter<Transform*, Vector3, float, F>(&TweenProxy::DOScale),
                      Defaults(F()))
        .Doc("Tweens a transform's local scale to the given one.")
        .StaticMethod("DOScale", Starter<Transform*, float, float, F>(&TweenProxy::DOScale),
                      Defaults(F()))
        .Doc("Tweens a transform's local scale to the given value on every axis.")
        .StaticMethod("DOScaleX", &TweenProxy::DOScaleX, Defaults(F()))
        .Doc("Tweens a transform's local x scale to the given value.")
        .StaticMethod("DOScaleY", &TweenProxy::DOScaleY, Defaults(F()))
        .Doc("Tweens a transform's local y scale to the given value.")
        .StaticMethod("DOScaleZ", &TweenProxy::DOScaleZ, Defaults(F()))
        .Doc("Tweens a transform's local z scale to the given value.");
}

// Argument positions differ between the shakes. For a Transform's position the sixth argument is
// snapping and the seventh fadeOut; the camera, rotation and scale shakes have no snapping, so
// their sixth is fadeOut. Both are bool, so passing false in sixth place turns off snapping in one
// case and the fade in the other, without a type error.
void RegisterShakesAndPunches(ClassBuilder<TweenProxy>& c) {
    // The number of defaults sets the shortest call. The float form of DOShakePosition for a
    // Transform has eight parameters and six defaults, so target and duration are enough. The
    // Vector3 form has five defaults and needs a strength as well. A two-argument call therefore
    // fits the float form alone; a default strength on the Vector3 form would make it fit both.
    // The other float and Vector3 pairs keep the same difference of one default.
    c.StaticMethod("DOPunchPosition", &TweenProxy::DOPunchPosition,
                   Defaults(kVibrato, kElasticity, kSnapping, F()))
        .Doc("Punches a transform's local position out by an offset and springs it back to rest.")
        .StaticMethod("DOPunchRotation", &TweenProxy::DOPunchRotation,
                      Defaults(kVibrato, kElasticity, F()))
        .Doc("Punches a transform's local rotation by Euler angles (degrees) and springs it back.")
        .StaticMethod("DOPunchScale", &TweenProxy::DOPunchScale,
                      Defaults(kVibrato, kElasticity, F()))
        .Doc("Punches a transform's local scale by an amount and springs it back to rest.")
        .StaticMethod("DOShakePosition",
                      Starter<Transform*, float, Vector3, int, float, bool, bool, F>(
                          &TweenProxy::DOShakePosition),
                      Defaults(kVibrato, kRandomness, kSnapping, kFadeOut, F()))
        .Doc("Shakes a transform's local position for the given seconds, with a strength per axis.")
        .StaticMethod("DOShakePosition",
                      Starter<Transform*, float, float, int, float, bool, bool, F>(
                          &TweenProxy::DOShakePosition),
                      Defaults(kShakeStrength, kVibrato, kRandomness, kSnapping, kFadeOut, F()))
        .Doc("Shakes a transform's local position for the given seconds, equally on every axis.")
        .StaticMethod(
            "DOShakePosition",
            Starter<Camera*, float, float, int, float, bool, F>(&TweenProxy::DOShakePosition),
            Defaults(kCameraShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .Doc("Shakes a camera's local position for the given seconds, equally on every axis.")
        .StaticMethod(
            "DOShakePosition",
            Starter<Camera*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakePosition),
            Defaults(kVibrato, kRandomness, kFadeOut, F()))
        .Doc("Shakes a camera's local position for the given seconds, with a strength per axis.")
        .StaticMethod(
            "DOShakeRotation",
            Starter<Transform*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kVibrato, kRandomness, kFadeOut, F()))
        .Doc("Shakes a transform's local rotation for the given seconds, in degrees per axis.")
        .StaticMethod(
            "DOShakeRotation",
            Starter<Transform*, float, float, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kRotationShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .Doc(
            "Shakes a transform's local rotation for the given seconds, equal degrees on all axes.")
        .StaticMethod(
            "DOShakeRotation",
            Starter<Camera*, float, float, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kRotationShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .Doc("Shakes a camera's local rotation for the given seconds, equal degrees on all axes.")
        .StaticMethod(
            "DOShakeRotation",
            Starter<Camera*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kVibrato, kRandomness, kFadeOut, F()))
        .Doc("Shakes a camera's local rotation for the given seconds, in degrees per axis.")
        .StaticMethod(
            "DOShakeScale",
            Starter<Transform*, float, float, int, float, bool, F>(&TweenProxy::DOShakeScale),
            Defaults(kShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .Doc("Shakes a transform's local scale for the given seconds, equally on every axis.")
        .StaticMethod(
            "DOShakeScale",
            Starter<Transform*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeScale),
            Defaults(kVibrato, kRandomness, kFadeOut, F()))
        .Doc("Shakes a transform's local scale for the given seconds, with a strength per axis.");
}

// Each of these entries needs a target, one end value and a duration, with the callback as an
// optional fourth argument. Camera shakes are added with the other shakes in
// RegisterShakesAndPunches.
void RegisterCameraTweens(ClassBuilder<TweenProxy>& c) {
    // DOColor is the one entry in this chain that needs Starter, because TweenProxy also has
    // DOColor for lights, materials and lines. The other names have a single starter, so their
    // address is enough; a second overload of one of them would call for Starter there too.
    c.StaticMethod("DOAspect", &TweenProxy::DOAspect, Defaults(F()))
        .Doc("Tweens a camera's aspect ratio (width over height) to the given value.")
        .StaticMethod("DOColor", Starter<Camera*, Color, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .Doc("Tweens a camera's background colour to the given one.")
        .StaticMethod("DOFarClipPlane", &TweenProxy::DOFarClipPlane, Defaults(F()))
        .Doc("Tweens a camera's far clipping distance (world units) to the given value.")
        .StaticMethod("DOFieldOfView", &TweenProxy::DOFieldOfView, Defaults(F()))
        .Doc("Tweens a camera's perspective view angle (degrees, bottom to top) to the given one.")
        .StaticMethod("DONearClipPlane", &TweenProxy::DONearClipPlane, Defaults(F()))
        .Doc("Tweens a camera's near clipping distance (world units) to the given value.")
        .StaticMethod("DOOrthoSize", &TweenProxy::DOOrthoSize, Defaults(F()))
        .Doc("Tweens a camera's orthographic half-height of view (world units) to the given value.")
        .StaticMethod("DOPixelRect", &TweenProxy::DOPixelRect, Defaults(F()))
        .Doc("Tweens a camera's viewport in screen pixels to the given rectangle.")
        .StaticMethod("DORect", &TweenProxy::DORect, Defaults(F()))
        .Doc("Tweens a camera's viewport, as a part of the screen from 0 to 1, to the given one.");
}

// For a material, a property name goes between the end value and the duration. DOFade(m, 0, 2)
// therefore takes the main colour's alpha to 0 in two seconds, while a string in third place names
// the colour and pushes the duration to fourth. DOFloat and DOVector exist in the named form only.
void RegisterRendererTweens(ClassBuilder<TweenProxy>& c) {
    // The callback is the sole default in this whole chain. Argument count alone cannot pick a
    // material overload: four arguments may be target, value, name and duration, or target, value,
    // duration and callback. The types of the third and fourth settle it.
    c.StaticMethod("DOBlendableColor",
                   Starter<Light*, Color, float, F>(&TweenProxy::DOBlendableColor), Defaults(F()))
        .Doc("Tweens a light's colour to the given one; blendable colour tweens add up.")
        .StaticMethod("DOBlendableColor",
                      Starter<Material*, Color, S, float, F>(&TweenProxy::DOBlendableColor),
                      Defaults(F()))
        .Doc("Tweens a material's named colour to the given one; blendable colour tweens add up.")
        .StaticMethod("DOBlendableColor",
                      Starter<Material*, Color, float, F>(&TweenProxy::DOBlendableColor),
                      Defaults(F()))
        .Doc("Tweens a material's main colour to the given one; blendable colour tweens add up.")
        .StaticMethod("DOColor", Starter<Light*, Color, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .Doc("Tweens a light's colour to the given one.")
        .StaticMethod("DOColor", Starter<Material*, Color, S, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .Doc("Tweens a material's named colour to the given one.")
        .StaticMethod("DOColor", Starter<Material*, Color, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .Doc("Tweens a material's main colour to the given one.")
        .StaticMethod("DOColor",
                      Starter<LineRenderer*, ColorPair, ColorPair, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .Doc("Tweens both end colours of a line from the first pair to the second.")
        .StaticMethod("DOFade", Starter<Material*, float, S, float, F>(&TweenProxy::DOFade),
                      Defaults(F()))
        .Doc("Tweens the alpha of a material's named colour to the given value.")
        .StaticMethod("DOFade", Starter<Material*, float, float, F>(&TweenProxy::DOFade),
                      Defaults(F()))
        .Doc("Tweens the alpha of a material's main colour to the given value.")
        .StaticMethod("DOFade", Starter<AudioSource*, float, float, F>(&TweenProxy::DOFade),
                      Defaults(F()))
        .Doc("Tweens an audio source's volume (0 to 1) to the given value.")
        .StaticMethod("DOFloat", &TweenProxy::DOFloat, Defaults(F()))
        .Doc("Tweens a material's named number to the given value.")
        .StaticMethod("DOIntensity", &TweenProxy::DOIntensity, Defaults(F()))
        .Doc("Tweens a light's brightness to the given value.")
        .StaticMethod("DOOffset", Starter<Material*, Vector2, S, float, F>(&TweenProxy::DOOffset),
                      Defaults(F()))
        .Doc("Tweens the offset of a material's named texture to the given one.")
        .StaticMethod("DOOffset", Starter<Material*, Vector2, float, F>(&TweenProxy::DOOffset),
                      Defaults(F()))
        .Doc("Tweens the offset of a material's main texture to the given one.")
        .StaticMethod("DOPitch", &TweenProxy::DOPitch, Defaults(F()))
        .Doc("Tweens an audio source's playback speed (1 is normal) to the given value.")
        .StaticMethod("DOResize", &TweenProxy::DOResize, Defaults(F()))
        .Doc("Tweens a trail's width at its head and at its tail to the given values.")
        .StaticMethod("DOShadowStrength", &TweenProxy::DOShadowStrength, Defaults(F()))
        .Doc("Tweens how dark a light's shadows are (0 to 1) to the given value.")
        .StaticMethod("DOTiling", Starter<Material*, Vector2, S, float, F>(&TweenProxy::DOTiling),
                      Defaults(F()))
        .Doc("Tweens the tiling of a material's named texture to the given one.")
        .StaticMethod("DOTiling", Starter<Material*, Vector2, float, F>(&TweenProxy::DOTiling),
                      Defaults(F()))
        .Doc("Tweens the tiling of a material's main texture to the given one.")
        .StaticMethod("DOTime", &TweenProxy::DOTime, Defaults(F()))
        .Doc("Tweens how long a point of a trail lasts, in seconds, to the given value.")
        .StaticMethod("DOVector", &TweenProxy::DOVector, Defaults(F()))
        .Doc("Tweens a material's named four-number vector to the given one.");
}

}  // namespace

void RegisterTweenProxy(LuaEnv& env) {
    // One builder is passed by reference to all the helpers, so their entries land in the same
    // class. A name can thus be filled from two places: DOColor gets its camera overload from
    // RegisterCameraTweens and four more from RegisterRendererTweens.
    ClassBuilder<TweenProxy> proxy = env.Class<TweenProxy>("TweenProxy");
    // Comes before the first StaticMethod, so the text describes the class; placed after one, it
    // would follow a method, as the Doc calls in the helpers do.
    proxy.Doc(
        "Starts tweens (times in seconds); a function given last runs when the tween completes.");
    // The helpers only add entries and read nothing back, so none relies on another having run. A
    // new helper has to be called here as well, or its entries never reach the class.
    RegisterMoves(proxy);
    RegisterRotationsAndScales(proxy);
    RegisterShakesAndPunches(proxy);
    RegisterCameraTweens(proxy);
    RegisterRendererTweens(proxy);
}

}  // namespace velmor
