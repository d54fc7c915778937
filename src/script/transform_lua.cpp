/*
 * Binds the scene's transform tree to Lua: world and local pose, the hierarchy, conversions
 * between spaces and the moves and turns. Most entries point straight at a Transform member.
 * Lambdas stand in where a script needs another shape, such as a property that sets the parent, a
 * reference handed out, or one of two overloads picked by argument type. The Space enum is
 * registered first, and the moves that take a Space use it for their default.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {
// World y axis, the default for the last argument of both LookAt overloads, so a script can name
// just the target.
const Vector3 kUp{0, 1, 0};
}

// Reached through the `transform` of scene objects and components. A handle on a
// transform reads as destroyed with the scene object it belongs to.
void RegisterTransform(LuaEnv& env) {
    // Translate and Rotate below default to Space::Self, so a script that leaves the argument out
    // works along the object's own axes and has to pass Space.World for the world's.
    env.Enum<Space>("Space")
        .Doc("The axes a move or turn is measured along.")
        .Value("World", Space::World)
        .Doc("Along the world's axes.")
        .Value("Self", Space::Self)
        .Doc("Along the object's own axes.");
    // There is no constructor here. The lambdas for sceneObject and root spell out their reference
    // return types, because a lambda without one would deduce a plain value and try to copy the
    // object. Assigning parent calls SetParent with true, the same value that Defaults(true) gives
    // a script calling SetParent with the parent alone; to keep the local pose instead, a script
    // must call SetParent with false. The local position, rotation and scale are bound as data
    // members, while the world values go through getters and setters. LookAt is told apart by its
    // target, a Transform or a Vector3.
    env.Class<Transform>("Transform")
        .Doc("Position, rotation and scale of a scene object relative to its parent.")
        .Property("name", &Transform::name)
        .Doc("Its scene object's name.")
        .Property("sceneObject", [](Transform& t) -> SceneObject& { return t.sceneObject(); })
        .Doc("The scene object it belongs to.")
        .Property("position", &Transform::position, &Transform::set_position)
        .Doc("Position in the world.")
        .Property("rotation", &Transform::rotation, &Transform::set_rotation)
        .Doc("Rotation in the world.")
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::set_eulerAngles)
        .Doc("Rotation in the world as degrees, applied about z, then x, then y.")
        .Property("localEulerAngles", &Transform::localEulerAngles,
                  &Transform::set_localEulerAngles)
        .Doc("Rotation in the parent's space as degrees, applied about z, then x, then y.")
        .Field("localPosition", &Transform::localPosition)
        .Doc("Position in the parent's space.")
        .Field("localRotation", &Transform::localRotation)
        .Doc("Rotation in the parent's space.")
        .Field("localScale", &Transform::localScale)
        .Doc("Scale along its own axes, relative to the parent.")
        .Property("lossyScale", &Transform::lossyScale)
        .Doc("The scale in the world, from its own and its parents'.")
        .Property("forward", &Transform::forward)
        .Doc("Its own z axis in the world.")
        .Property("right", &Transform::right)
        .Doc("Its own x axis in the world.")
        .Property("up", &Transform::up)
        .Doc("Its own y axis in the world.")
        .Property("parent", &Transform::parent,
                  [](Transform& t, Transform* parent) { t.SetParent(parent, true); })
        .Doc("The transform above it, or nil for a root; setting it keeps the world pose.")
        .Method("SetParent", &Transform::SetParent, Defaults(true))
        .Doc("Re-parents it as the last child, keeping its world pose unless told not to.")
        .Property("root", [](Transform& t) -> Transform& { return t.root(); })
        .Doc("The topmost transform above it; itself for a root.")
        .Property("childCount", &Transform::childCount)
        .Doc("The number of children.")
        .Method("GetChild", &Transform::GetChild)
        .Doc("The child at an index from 0; outside 0..childCount-1 is an error.")
        .Method("Find", &Transform::Find)
        .Doc("The descendant at a path of child names (\"arm/hand\"), active or not, or nil.")
        .Method("IsChildOf", &Transform::IsChildOf)
        .Doc("Whether the other transform is this one or above it.")
        .Method("DetachChildren", &Transform::DetachChildren)
        .Doc("Makes every child a root, keeping its world pose.")
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Doc("Its place among its parent's children, or among the roots.")
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Doc("Moves it to that place among its siblings; past either end means that end.")
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Doc("Moves it to the front of its siblings.")
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Doc("Moves it to the end of its siblings.")
        .Method("TransformPoint", &Transform::TransformPoint)
        .Doc("A point of its own space in the world.")
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Doc("A world point in its own space.")
        .Method("TransformDirection", &Transform::TransformDirection)
        .Doc("A direction of its own space in the world, turned only, not scaled.")
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection)
        .Doc("A world direction in its own space, turned only, not scaled.")
        .Method("Translate", &Transform::Translate, Defaults(Space::Self))
        .Doc("Moves it by a vector along its own axes, or the world's.")
        .Method("Rotate", &Transform::Rotate, Defaults(Space::Self))
        .Doc("Turns it by angles in degrees about its own axes, or the world's.")
        .Method("RotateAround", &Transform::RotateAround)
        .Doc("Turns it by degrees about an axis through a point; its position moves with it.")
        .Method(
            "LookAt",
            [](Transform& t, const Transform& target, Vector3 up) { t.LookAt(target, up); },
            Defaults(kUp))
        .Doc("Turns its forward towards another transform, up leaning towards worldUp.")
        .Method(
            "LookAt", [](Transform& t, Vector3 target, Vector3 up) { t.LookAt(target, up); },
            Defaults(kUp))
        .Doc("Turns its forward towards a point, up leaning towards worldUp.");
}

}  // namespace velmor
