#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

std::shared_ptr<Component> AddComponentOfClass(SceneObject& object, const ClassInfo& cls) {
    if (!cls.componentFactory)
        throw LuaError(cls.name + " is not a component class that scripts can add");
    return cls.componentFactory(object);
}

std::shared_ptr<Component> GetComponentOfClass(const SceneObject& object, const ClassInfo& cls) {
    if (!cls.fromObject)
        return nullptr;
    for (const auto& component : object.components())
        if (!component->destroyed() && cls.fromObject(component.get()))
            return component;
    return nullptr;
}

}  // namespace

// A script's handle on the transform reads as destroyed with the object it lives in.
void RegisterSceneObject(LuaEnv& env) {
    env.Class<SceneObject>("SceneObject")
        .Base<Object>()
        .Constructor([](const std::string& name) { return SceneObject::Create(name); })
        .Property("name", &SceneObject::name,
                  [](SceneObject& object, const std::string& name) { object.set_name(name); })
        .Method("SetActive", &SceneObject::SetActive)
        .Property("activeSelf", &SceneObject::activeSelf)
        .Property("transform", [](SceneObject& object) -> Transform& { return object.transform(); })
        .Method("AddComponent", &AddComponentOfClass)
        .Method("GetComponent", &GetComponentOfClass)
        .StaticMethod("Destroy", [](Object& target) { SceneObject::Destroy(target); });
}

}  // namespace velmor
