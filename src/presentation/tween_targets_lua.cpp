/*
 * Binds engine classes and value types to Lua so that scripts can build and read the arguments of
 * tweens. The entry point first checks that the base classes are present, then registers value
 * types, components and the material, in that order, so the types that later members use are
 * already known. Each class is guarded by a lookup of its C++ type: one that is found keeps its
 * earlier binding whole, and nothing is merged into it. The environment passed in holds all the
 * state, so a repeated call finds the classes known and adds nothing.
 */
#include "presentation/tween_targets_lua.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/light.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/rect.h"
#include "platform/engine/rigid_body.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "platform/lua/lua_bindings.h"
#include "platform/tween/color_pair.h"

namespace velmor {

namespace {

// The lookup uses the exact C++ type, not the Lua name. Registering a derived class therefore does
// not make its base known, and neither does another C++ type that carries the same Lua name.
template <class T>
bool Known(LuaEnv& env) {
    return env.FindClass(typeid(T)) != nullptr;
}

// Each type has its own guard, so an environment that already knows Vector3 still gets the others.
// Every guard covers one chained statement that ends at its semicolon; a second statement added
// below a chain would run regardless of the guard. Each Doc text describes the entry just before
// it, so a new member must be inserted together with its Doc, not between an existing pair.
void RegisterValueTypes(LuaEnv& env) {
    if (!Known<Vector2>(env))
        env.Class<Vector2>("Vector2")
            .Doc("Two numbers: a position, size or offset in the plane.")
            .Constructor([](float x, float y) { return Vector2(x, y); }, Defaults(0.0f, 0.0f))
            .Doc("The vector of the given x and y, 0 when left out.")
            .Field("x", &Vector2::x)
            .Doc("The horizontal component.")
            .Field("y", &Vector2::y)
            .Doc("The vertical component.");
    // Defaults fill in the trailing arguments, so Vector3(1, 2) in a script gives (1, 2, 0). As
    // scale this means a flat object, because a missing component becomes 0, not 1.
    if (!Known<Vector3>(env))
        env.Class<Vector3>("Vector3")
            .Doc("Three numbers: a position, offset, scale or Euler angles (degrees) in space.")
            .Constructor([](float x, float y, float z) { return Vector3(x, y, z); },
                         Defaults(0.0f, 0.0f, 0.0f))
            .Doc("The vector of the given x, y and z, 0 when left out.")
            .Field("x", &Vector3::x)
            .Doc("The horizontal component.")
            .Field("y", &Vector3::y)
            .Doc("The vertical component.")
            .Field("z", &Vector3::z)
            .Doc("The depth component.");
    if (!Known<Vector4>(env))
        env.Class<Vector4>("Vector4")
            .Doc("Four numbers, as a material's vector values hold them.")
            .Constructor([](float x, float y, float z, float w) { return Vector4(x, y, z, w); },
                         Defaults(0.0f, 0.0f, 0.0f, 0.0f))
            .Doc("The vector of the given x, y, z and w, 0 when left out.")
            .Field("x", &Vector4::x)
            .Doc("The first component.")
            .Field("y", &Vector4::y)
            .Doc("The second component.")
            .Field("z", &Vector4::z)
            .Doc("The third component.")
            .Field("w", &Vector4::w)
            .Doc("The fourth component.");
    // The default for w is 1, unlike the zeros of Vector4, because (0, 0, 0, 1) is the identity
    // rotation while four zeros describe no rotation at all. The four components are not angles;
    // scripts that think in degrees use Euler instead.
    if (!Known<Quaternion>(env))
        env.Class<Quaternion>("Quaternion")
            .Doc("A rotation in space.")
            .Constructor([](float x, float y, float z, float w) { return Quaternion(x, y, z, w); },
                         Defaults(0.0f, 0.0f, 0.0f, 1.0f))
            .Doc("The rotation of the given components; with none given, no rotation.")
            .StaticMethod("Euler",
                          [](float x, float y, float z) {
                              // The braces pack the three script numbers into the single argument
                              // that Quaternion::Euler takes. No defaults are given, unlike for
                              // the constructor. Because eulerAngles reports values from 0 up to
                              // 360, Euler(0, 0, -90) reads back with a z of about 270.
                              return Quaternion::Euler({x, y, z});
                          })
            .Doc("The rotation by Euler angles in degrees, applied about z, then x, then y.")
            .Property("eulerAngles", &Quaternion::eulerAngles)
            .Doc("The rotation as Euler angles in degrees, each from 0 up to 360.")
            .Field("x", &Quaternion::x)
            .Doc("The first component of its vector part.")
            .Field("y", &Quaternion::y)
            .Doc("The second component of its vector part.")
            .Field("z", &Quaternion::z)
            .Doc("The third component of its vector part.")
            .Field("w", &Quaternion::w)
            .Doc("Its scalar part (the cosine of half the angle): 1 for no rotation.");
    // Alpha defaults to 1 and the other parts to 0, so Color(1) is opaque red and Color() opaque
    // black. The fields are bound straight to the members, so no code here clamps what a script
    // writes to the range the Doc texts give.
    if (!Known<Color>(env))
        env.Class<Color>("Color")
            .Doc("A colour: red, green, blue and alpha (opacity), each from 0 to 1.")
            .Constructor([](float r, float g, float b, float a) { return Color(r, g, b, a); },
                         Defaults(0.0f, 0.0f, 0.0f, 1.0f))
            .Doc("The colour of the given parts; black when left out, alpha 1 unless given.")
            .Field("r", &Color::r)
            .Doc("The red component, from 0 to 1.")
            .Field("g", &Color::g)
            .Doc("The green component, from 0 to 1.")
            .Field("b", &Color::b)
            .Doc("The blue component, from 0 to 1.")
            .Field("a", &Color::a)
            .Doc("The opacity, from 0 (transparent) to 1 (opaque).");
    // The last two arguments are a size, not the opposite corner: Rect(10, 20, 30, 40) reaches
    // from (10, 20) to (40, 60).
    if (!Known<Rect>(env))
        env.Class<Rect>("Rect")
            .Doc("A rectangle: the corner with the smallest coordinates, a width and a height.")
            .Constructor([](float x, float y, float w, float h) { return Rect(x, y, w, h); },
                         Defaults(0.0f, 0.0f, 0.0f, 0.0f))
            .Doc("The rectangle at x, y of the given width and height, 0 when left out.")
            .Field("x", &Rect::x)
            .Doc("The x of its corner with the smallest coordinates.")
            .Field("y", &Rect::y)
            .Doc("The y of its corner with the smallest coordinates.")
            .Field("width", &Rect::width)
            .Doc("Its extent along x.")
            .Field("height", &Rect::height)
            .Doc("Its extent along y.");
    // The constructor is bound by its argument types and has no defaults, so a script gives both
    // colours. Color is known by now, either from the block above or from an earlier registration.
    if (!Known<ColorPair>(env))
        env.Class<ColorPair>("ColorPair")
            .Doc("The colours at the two ends of a line.")
            .Constructor<Color, Color>()
            .Doc("The pair of the given start and end colours.")
            .Field("startColor", &ColorPair::startColor)
            .Doc("The colour at the line's first point.")
            .Field("endColor", &ColorPair::endColor)
            .Doc("The colour at the line's last point.");
}

// These classes name Component as their base and are marked addable instead of getting a Lua
// constructor. Members bound with Field are plain data; those bound with Property go through
// accessor functions, which matters where reading or writing involves a calculation.
void RegisterComponents(LuaEnv& env) {
    // The rect field holds fractions of the screen and pixelRect gives the same viewport in
    // pixels: on a 1920 by 1080 screen, (0, 0, 0.5, 1) corresponds to 960 by 1080. Setting aspect
    // stops it from following the screen, and ResetAspect undoes that, so a script that changes
    // aspect for a while should finish with the reset. An orthographicSize of 5 shows 10 world
    // units from bottom to top.
    if (!Known<Camera>(env))
        env.Class<Camera>("Camera")
            .Doc("A camera on a scene object, orthographic unless switched to perspective.")
            .Base<Component>()
            .AddableComponent()
            .Field("orthographicSize", &Camera::orthographicSize)
            .Doc("Half the height of the orthographic view, in world units.")
            .Field("orthographic", &Camera::orthographic)
            .Doc("Whether the view is orthographic; false makes it perspective.")
            .Field("fieldOfView", &Camera::fieldOfView)
            .Doc("The perspective view angle in degrees, bottom to top.")
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Doc("The near clipping distance in front of the camera, in world units.")
            .Field("farClipPlane", &Camera::farClipPlane)
            .Doc("The far clipping distance in front of the camera, in world units.")
            .Field("backgroundColor", &Camera::backgroundColor)
            .Doc("What the camera clears its viewport to before it draws.")
            .Field("rect", &Camera::rect)
            .Doc("The viewport as a part of the screen: (0, 0, 1, 1) is all of it.")
            .Property("pixelRect", &Camera::pixelRect, &Camera::set_pixelRect)
            .Doc("The viewport in screen pixels.")
            .Property("aspect", &Camera::aspect, &Camera::set_aspect)
            .Doc("The view's width over its height; it follows the screen and viewport until set.")
            .Method("ResetAspect", &Camera::ResetAspect)
            .Doc("Lets the aspect follow the screen and viewport again after it was set.");
    if (!Known<Light>(env))
        env.Class<Light>("Light")
            .Doc("A light on a scene object: its colour, brightness and how dark its shadows are.")
            .Base<Component>()
            .AddableComponent()
            .Field("color", &Light::color)
            .Doc("The colour of the light.")
            .Field("intensity", &Light::intensity)
            .Doc("The brightness of the light, 1 by default.")
            .Field("shadowStrength", &Light::shadowStrength)
            .Doc("How dark its shadows are, from 0 to 1.");
    // Volume and pitch are properties so that writes pass through the setters, which limit the
    // value: a volume of 1.5 becomes 1 and a pitch of -1 becomes 0. A script may thus read back
    // something other than it wrote. Clips and playback are not bound here.
    if (!Known<AudioSource>(env))
        env.Class<AudioSource>("AudioSource")
            .Doc("Plays a sound clip on a scene object.")
            .Base<Component>()
            .AddableComponent()
            .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
            .Doc("The loudness, from 0 to 1; other values are clamped.")
            .Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch)
            .Doc("The playback speed, 1 being normal; below 0 counts as 0.");
    // The two colours are separate fields here, whereas ColorPair carries both as one value. The
    // line's points are not exposed by this binding.
    if (!Known<LineRenderer>(env))
        env.Class<LineRenderer>("LineRenderer")
            .Doc("A line through points, its colour and width blending from the first to the last.")
            .Base<Component>()
            .AddableComponent()
            .Field("startColor", &LineRenderer::startColor)
            .Doc("The colour at the first point.")
            .Field("endColor", &LineRenderer::endColor)
            .Doc("The colour at the last point.")
            .Field("startWidth", &LineRenderer::startWidth)
            .Doc("The width at the first point.")
            .Field("endWidth", &LineRenderer::endWidth)
            .Doc("The width at the last point.");
    // Start means the head, next to the moving object, and end means the tail, so fading a trail
    // out calls for a low alpha in endColor. The time field sets how long points last, not how
    // long a tween runs.
    if (!Known<TrailRenderer>(env))
        env.Class<TrailRenderer>("TrailRenderer")
            .Doc("A trail behind a moving object, its colour and width going from head to tail.")
            .Base<Component>()
            .AddableComponent()
            .Field("time", &TrailRenderer::time)
            .Doc("How long a point of the trail lasts, in seconds.")
            .Field("startColor", &TrailRenderer::startColor)
            .Doc("The colour at the trail's head.")
            .Field("endColor", &TrailRenderer::endColor)
            .Doc("The colour at the trail's tail.")
            .Field("startWidth", &TrailRenderer::startWidth)
            .Doc("The width at the trail's head.")
            .Field("endWidth", &TrailRenderer::endWidth)
            .Doc("The width at the trail's tail.");
    // Position and rotation are bound with a getter and no setter, so a script changes the pose
    // through MovePosition and MoveRotation. Both work in world space, whatever parent the object
    // has.
    if (!Known<RigidBody>(env))
        env.Class<RigidBody>("RigidBody")
            .Doc("An unsimulated body: its pose is its object's world position and rotation.")
            .Base<Component>()
            .AddableComponent()
            .Property("position", &RigidBody::position)
            .Doc("Its object's world position.")
            .Property("rotation", &RigidBody::rotation)
            .Doc("Its object's world rotation.")
            .Method("MovePosition", &RigidBody::MovePosition)
            .Doc("Moves its object to the given world position.")
            .Method("MoveRotation", &RigidBody::MoveRotation)
            .Doc("Turns its object to the given world rotation.");
}

// Material derives from Object, not Component, so it is created with its constructor and not added
// to a scene object.
void RegisterMaterial(LuaEnv& env) {
    // This early return skips everything below it. A further class registered in this function
    // would need its own guard placed before this line, or it would be lost whenever Material is
    // already known.
    if (Known<Material>(env))
        return;
    // Getters for names that were never set return defaults, not errors, so a misspelt name reads
    // as an ordinary value. The default tiling is 1, 1 while the offset's is 0, 0, which together
    // leave a texture unscaled and unshifted. The color and mainTexture properties need no name.
    env.Class<Material>("Material")
        .Doc("A shader and the named values it draws with: colours, numbers, vectors, textures.")
        .Base<Object>()
        .Constructor<>()
        .Doc("A new material without shader or values.")
        .Method("GetColor", &Material::GetColor)
        .Doc("The named colour; clear (all 0) when never set.")
        .Method("SetColor", &Material::SetColor)
        .Doc("Sets the named colour.")
        .Method("GetFloat", &Material::GetFloat)
        .Doc("The named number; 0 when never set.")
        .Method("SetFloat", &Material::SetFloat)
        .Doc("Sets the named number.")
        .Method("GetVector", &Material::GetVector)
        .Doc("The named four-number vector; all 0 when never set.")
        .Method("SetVector", &Material::SetVector)
        .Doc("Sets the named four-number vector.")
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Doc("The offset of the named texture; 0, 0 when never set.")
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Doc("Sets the offset of the named texture.")
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Doc("The tiling of the named texture; 1, 1 when never set.")
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Doc("Sets the tiling of the named texture.")
        .Property("color", &Material::color, &Material::set_color)
        .Doc("The main colour.")
        .Property("mainTextureOffset", &Material::mainTextureOffset,
                  &Material::set_mainTextureOffset)
        .Doc("The offset of the main texture.")
        .Property("mainTextureScale", &Material::mainTextureScale, &Material::set_mainTextureScale)
        .Doc("The tiling of the main texture.");
}

}  // namespace

// The check comes before any registration, so a failure leaves the environment without a
// half-finished set of classes from this call.
void RegisterTweenTargets(LuaEnv& env) {
    // Component and Object are used as bases further down, so they must exist first. The test
    // stops at the first class not found, but the message lists all four and does not tell which
    // one is absent.
    if (!Known<Object>(env) || !Known<Transform>(env) || !Known<Component>(env) ||
        !Known<SceneObject>(env))
        throw LuaError(
            "RegisterTweenTargets needs Object, Transform, Component and SceneObject registered");
    // Value types go first because later members use them: Camera has Color and Rect fields,
    // RigidBody takes a position and a rotation, and Material works with colours and vectors.
    RegisterValueTypes(env);
    RegisterComponents(env);
    RegisterMaterial(env);
}

}  // namespace velmor
