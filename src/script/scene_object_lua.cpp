/*
 * Binds SceneObject to Lua: creation, lookup, activation, tags and the component calls. Many
 * entries point straight at engine methods, and small lambdas adapt the signatures of others. The
 * component calls go to free functions, since a script names the class at run time, where C++
 * would name it at compile time. The tag search passes through a local helper that turns raw
 * pointers into shared ones before a script gets them.
 */
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "script/component_queries.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

// The engine's search yields raw pointers, which own nothing. Each is turned into a shared_ptr, so
// the C++ objects stay allocated as long as the returned list does, even if the scene lets go of
// them. The order of the search is kept, and no match gives an empty list.
std::vector<std::shared_ptr<SceneObject>> AllWithTag(const std::string& tag) {
    std::vector<std::shared_ptr<SceneObject>> found;
    // shared_from_this needs an object that a shared_ptr already owns; without one it throws
    // std::bad_weak_ptr from C++17 on. The static cast can do without a run-time check because the
    // pointer started out as a SceneObject.
    for (SceneObject* object : SceneObject::FindAllWithTag(tag))
        found.push_back(std::static_pointer_cast<SceneObject>(object->shared_from_this()));
    return found;
}

}  // namespace

// A script's handle on the transform reads as destroyed with the object it lives in.
void RegisterSceneObject(LuaEnv& env) {
    // Each Doc belongs to the entry just before it, so the two have to be moved together. Defaults
    // fill in arguments a script leaves out: a constructor call without a name makes "New Object",
    // and GetComponentInChildren with only a class passes false, which leaves inactive objects
    // out.
    env.Class<SceneObject>("SceneObject")
        .Doc("A named object in the scene that carries components; created active.")
        .Base<Object>()
        .Constructor([](const std::string& name) { return SceneObject::Create(name); },
                     Defaults(std::string("New Object")))
        .Doc("A new active root object with the name (\"New Object\").")
        .Property("name", &SceneObject::name,
                  [](SceneObject& object, const std::string& name) { object.set_name(name); })
        .Doc("The object's name, as Find looks for it.")
        .Property("tag", &SceneObject::tag,
                  [](SceneObject& object, const std::string& tag) { object.set_tag(tag); })
        .Doc("A label to find objects by (\"Untagged\").")
        .Property("layer", &SceneObject::layer, &SceneObject::set_layer)
        .Doc("Its layer, 0 to 31, which a camera's culling mask shows or hides.")
        .Method("CompareTag", &SceneObject::CompareTag)
        .Doc("Whether the object has this tag.")
        .Method("SetActive", &SceneObject::SetActive)
        .Doc("Switches the object on or off; its components and children follow.")
        .Property("activeSelf", &SceneObject::activeSelf)
        .Doc("Its own switch, whatever its parents'.")
        .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
        .Doc("Whether it and every parent are active.")
        .Property("transform", [](SceneObject& object) -> Transform& { return object.transform(); })
        .Doc("Its position, rotation, scale and place in the hierarchy.")
        .StaticMethod("Find", &SceneObject::Find)
        .Doc("The first active object with the name, or at the path \"a/b/c\"; nil when none.")
        .StaticMethod("FindWithTag", &SceneObject::FindWithTag)
        .Doc("The first active object with the tag, or nil.")
        .StaticMethod("FindAllWithTag", &AllWithTag)
        .Doc("Every active object with the tag, in scene order.")
        .StaticMethod("Destroy", [](Object& target) { SceneObject::Destroy(target); })
        .Doc("Destroys a scene object, with its children, or a component at the end of the frame.")
        .StaticMethod("DontDestroyOnLoad",
                      [](SceneObject& object) { object.MarkSurviveSceneLoad(); })
        .Doc("Keeps the object when the scene is reloaded.")
        .Method("AddComponent", &AddComponentOf)
        .Doc("Adds a component of the class (a class table or its name) and gives it.")
        .Method("GetComponent", &FirstComponentOf)
        .Doc("The first component of the class or of one derived from it, or nil.")
        .Method("GetComponents", &ComponentsOf)
        .Doc("All components of the class, in the order they were added.")
        .Method("GetComponentInParent", &ComponentInParentOf)
        .Doc("Such a component on the object or on its nearest ancestor with one, or nil.")
        .Method("GetComponentInChildren", &ComponentInChildrenOf, Defaults(false))
        .Doc("Such a component on the object or below, depth first; inactive ones if asked.")
        .Method("GetComponentsInChildren", &ComponentsInChildrenOf, Defaults(false))
        .Doc("All such components on the object and below; inactive ones if asked.")
        .Method("RemoveComponent", &RemoveComponentOf)
        .Doc("Destroys the first such component at the end of the frame; false when none.");
}

}  // namespace velmor
