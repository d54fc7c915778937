#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "platform/lua/lua_routine.h"
#include "script/component_queries.h"
#include "script/registrations_lua.h"

namespace velmor {

// The transform lives inside the component's scene object, so a script's handle on it
// reads as destroyed with the object. The lookups are those of the scene object. Every
// component runs waiting routines for scripts (RoutineHost is the one that does nothing
// else). StartRoutine takes a function or a suspended coroutine and answers the routine's
// number.
void RegisterComponent(LuaEnv& env) {
    auto on = [](auto lookup) {
        return [lookup](Component& c, ComponentType type) { return lookup(c.sceneObject(), type); };
    };
    auto onWithInactive = [](auto lookup) {
        return [lookup](Component& c, ComponentType type, bool includeInactive) {
            return lookup(c.sceneObject(), type, includeInactive);
        };
    };
    env.Class<Component>("Component")
        .Base<Object>()
        .Property("transform",
                  [](Component& component) -> Transform& { return component.transform(); })
        .Method("StartRoutine",
                [](Component& c, const LuaRef& body) {
                    return c.StartRoutine(LuaRoutine::Run(LuaRoutine::ThreadOf(body)));
                })
        .Method("StopRoutine", &Component::StopRoutine)
        .Method("StopAllRoutines", &Component::StopAllRoutines)
        .Property("sceneObject",
                  [](Component& component) -> SceneObject& { return component.sceneObject(); })
        .Property("enabled", &Component::enabled, &Component::set_enabled)
        .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
        .Property("name", [](Component& c) { return c.sceneObject().name(); })
        .Property("tag", [](Component& c) { return c.sceneObject().tag(); })
        .Method(
            "CompareTag",
            [](Component& c, const std::string& tag) { return c.sceneObject().CompareTag(tag); })
        .Method("GetComponent", on(&FirstComponentOf))
        .Method("GetComponents", on(&ComponentsOf))
        .Method("GetComponentInParent", on(&ComponentInParentOf))
        .Method("GetComponentInChildren", onWithInactive(&ComponentInChildrenOf), Defaults(false))
        .Method("GetComponentsInChildren", onWithInactive(&ComponentsInChildrenOf),
                Defaults(false));
}

}  // namespace velmor
