#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "script/component_queries.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

std::vector<std::shared_ptr<SceneObject>> AllWithTag(const std::string& tag) {
    std::vector<std::shared_ptr<SceneObject>> found;
    for (SceneObject* object : SceneObject::FindAllWithTag(tag))
        found.push_back(std::static_pointer_cast<SceneObject>(object->shared_from_this()));
    return found;
}

}  // namespace

// A script's handle on the transform reads as destroyed with the object it lives in.
void RegisterSceneObject(LuaEnv& env) {
    env.Class<SceneObject>("SceneObject")
        .Base<Object>()
        .Constructor([](const std::string& name) { return SceneObject::Create(name); },
                     Defaults(std::string("New Object")))
        .Property("name", &SceneObject::name,
                  [](SceneObject& object, const std::string& name) { object.set_name(name); })
        .Property("tag", &SceneObject::tag,
                  [](SceneObject& object, const std::string& tag) { object.set_tag(tag); })
        .Property("layer", &SceneObject::layer, &SceneObject::set_layer)
        .Method("CompareTag", &SceneObject::CompareTag)
        .Method("SetActive", &SceneObject::SetActive)
        .Property("activeSelf", &SceneObject::activeSelf)
        .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
        .Property("transform", [](SceneObject& object) -> Transform& { return object.transform(); })
        .StaticMethod("Find", &SceneObject::Find)
        .StaticMethod("FindWithTag", &SceneObject::FindWithTag)
        .StaticMethod("FindAllWithTag", &AllWithTag)
        .StaticMethod("Destroy", [](Object& target) { SceneObject::Destroy(target); })
        .StaticMethod("DontDestroyOnLoad",
                      [](SceneObject& object) { object.MarkSurviveSceneLoad(); })
        .Method("AddComponent", &AddComponentOf)
        .Method("GetComponent", &FirstComponentOf)
        .Method("GetComponents", &ComponentsOf)
        .Method("GetComponentInParent", &ComponentInParentOf)
        .Method("GetComponentInChildren", &ComponentInChildrenOf, Defaults(false))
        .Method("GetComponentsInChildren", &ComponentsInChildrenOf, Defaults(false))
        .Method("RemoveComponent", &RemoveComponentOf);
}

}  // namespace velmor
