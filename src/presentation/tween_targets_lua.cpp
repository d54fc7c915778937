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

template <class T>
bool Known(LuaEnv& env) {
    return env.FindClass(typeid(T)) != nullptr;
}

void RegisterValueTypes(LuaEnv& env) {
    if (!Known<Vector2>(env))
        env.Class<Vector2>("Vector2")
            .Constructor([](float x, float y) { return Vector2(x, y); }, Defaults(0.0f, 0.0f))
            .Field("x", &Vector2::x)
            .Field("y", &Vector2::y);
    if (!Known<Vector3>(env))
        env.Class<Vector3>("Vector3")
            .Constructor([](float x, float y, float z) { return Vector3(x, y, z); },
                         Defaults(0.0f, 0.0f, 0.0f))
            .Field("x", &Vector3::x)
            .Field("y", &Vector3::y)
            .Field("z", &Vector3::z);
    if (!Known<Vector4>(env))
        env.Class<Vector4>("Vector4")
            .Constructor([](float x, float y, float z, float w) { return Vector4(x, y, z, w); },
                         Defaults(0.0f, 0.0f, 0.0f, 0.0f))
            .Field("x", &Vector4::x)
            .Field("y", &Vector4::y)
            .Field("z", &Vector4::z)
            .Field("w", &Vector4::w);
    if (!Known<Quaternion>(env))
        env.Class<Quaternion>("Quaternion")
            .Constructor([](float x, float y, float z, float w) { return Quaternion(x, y, z, w); },
                         Defaults(0.0f, 0.0f, 0.0f, 1.0f))
            .StaticMethod("Euler",
                          [](float x, float y, float z) {
                              return Quaternion::Euler({x, y, z});
                          })
            .Property("eulerAngles", &Quaternion::eulerAngles)
            .Field("x", &Quaternion::x)
            .Field("y", &Quaternion::y)
            .Field("z", &Quaternion::z)
            .Field("w", &Quaternion::w);
    if (!Known<Color>(env))
        env.Class<Color>("Color")
            .Constructor([](float r, float g, float b, float a) { return Color(r, g, b, a); },
                         Defaults(0.0f, 0.0f, 0.0f, 1.0f))
            .Field("r", &Color::r)
            .Field("g", &Color::g)
            .Field("b", &Color::b)
            .Field("a", &Color::a);
    if (!Known<Rect>(env))
        env.Class<Rect>("Rect")
            .Constructor([](float x, float y, float w, float h) { return Rect(x, y, w, h); },
                         Defaults(0.0f, 0.0f, 0.0f, 0.0f))
            .Field("x", &Rect::x)
            .Field("y", &Rect::y)
            .Field("width", &Rect::width)
            .Field("height", &Rect::height);
    if (!Known<ColorPair>(env))
        env.Class<ColorPair>("ColorPair")
            .Constructor<Color, Color>()
            .Field("startColor", &ColorPair::startColor)
            .Field("endColor", &ColorPair::endColor);
}

void RegisterComponents(LuaEnv& env) {
    if (!Known<Camera>(env))
        env.Class<Camera>("Camera")
            .Base<Component>()
            .AddableComponent()
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("orthographic", &Camera::orthographic)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("rect", &Camera::rect)
            .Property("pixelRect", &Camera::pixelRect, &Camera::set_pixelRect)
            .Property("aspect", &Camera::aspect, &Camera::set_aspect)
            .Method("ResetAspect", &Camera::ResetAspect);
    if (!Known<Light>(env))
        env.Class<Light>("Light")
            .Base<Component>()
            .AddableComponent()
            .Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("shadowStrength", &Light::shadowStrength);
    if (!Known<AudioSource>(env))
        env.Class<AudioSource>("AudioSource")
            .Base<Component>()
            .AddableComponent()
            .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
            .Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch);
    if (!Known<LineRenderer>(env))
        env.Class<LineRenderer>("LineRenderer")
            .Base<Component>()
            .AddableComponent()
            .Field("startColor", &LineRenderer::startColor)
            .Field("endColor", &LineRenderer::endColor)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth);
    if (!Known<TrailRenderer>(env))
        env.Class<TrailRenderer>("TrailRenderer")
            .Base<Component>()
            .AddableComponent()
            .Field("time", &TrailRenderer::time)
            .Field("startColor", &TrailRenderer::startColor)
            .Field("endColor", &TrailRenderer::endColor)
            .Field("startWidth", &TrailRenderer::startWidth)
            .Field("endWidth", &TrailRenderer::endWidth);
    if (!Known<RigidBody>(env))
        env.Class<RigidBody>("RigidBody")
            .Base<Component>()
            .AddableComponent()
            .Property("position", &RigidBody::position)
            .Property("rotation", &RigidBody::rotation)
            .Method("MovePosition", &RigidBody::MovePosition)
            .Method("MoveRotation", &RigidBody::MoveRotation);
}

void RegisterMaterial(LuaEnv& env) {
    if (Known<Material>(env))
        return;
    env.Class<Material>("Material")
        .Base<Object>()
        .Constructor<>()
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", &Material::SetColor)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetVector", &Material::GetVector)
        .Method("SetVector", &Material::SetVector)
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Property("color", &Material::color, &Material::set_color)
        .Property("mainTextureOffset", &Material::mainTextureOffset,
                  &Material::set_mainTextureOffset)
        .Property("mainTextureScale", &Material::mainTextureScale, &Material::set_mainTextureScale);
}

}  // namespace

void RegisterTweenTargets(LuaEnv& env) {
    if (!Known<Object>(env) || !Known<Transform>(env) || !Known<Component>(env) ||
        !Known<SceneObject>(env))
        throw LuaError(
            "RegisterTweenTargets needs Object, Transform, Component and SceneObject registered");
    RegisterValueTypes(env);
    RegisterComponents(env);
    RegisterMaterial(env);
}

}  // namespace velmor
