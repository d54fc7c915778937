#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {
const Vector3 kUp{0, 1, 0};
}

// Reached through the `transform` of scene objects and components. A handle on a
// transform reads as destroyed with the scene object it belongs to.
void RegisterTransform(LuaEnv& env) {
    env.Enum<Space>("Space").Value("World", Space::World).Value("Self", Space::Self);
    env.Class<Transform>("Transform")
        .Property("name", &Transform::name)
        .Property("sceneObject", [](Transform& t) -> SceneObject& { return t.sceneObject(); })
        .Property("position", &Transform::position, &Transform::set_position)
        .Property("rotation", &Transform::rotation, &Transform::set_rotation)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::set_eulerAngles)
        .Property("localEulerAngles", &Transform::localEulerAngles,
                  &Transform::set_localEulerAngles)
        .Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale)
        .Property("lossyScale", &Transform::lossyScale)
        .Property("forward", &Transform::forward)
        .Property("right", &Transform::right)
        .Property("up", &Transform::up)
        .Property("parent", &Transform::parent,
                  [](Transform& t, Transform* parent) { t.SetParent(parent, true); })
        .Method("SetParent", &Transform::SetParent, Defaults(true))
        .Property("root", [](Transform& t) -> Transform& { return t.root(); })
        .Property("childCount", &Transform::childCount)
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("DetachChildren", &Transform::DetachChildren)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection)
        .Method("Translate", &Transform::Translate, Defaults(Space::Self))
        .Method("Rotate", &Transform::Rotate, Defaults(Space::Self))
        .Method("RotateAround", &Transform::RotateAround)
        .Method(
            "LookAt",
            [](Transform& t, const Transform& target, Vector3 up) { t.LookAt(target, up); },
            Defaults(kUp))
        .Method(
            "LookAt", [](Transform& t, Vector3 target, Vector3 up) { t.LookAt(target, up); },
            Defaults(kUp));
}

}  // namespace velmor
