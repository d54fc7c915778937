/*
 * Registers the base class that script-visible components build on. Much of it forwards to the
 * scene object the component sits on: name, tag, CompareTag and the component lookups give the
 * same answers as asking that object. Two small adapters turn the lookup functions, which take a
 * scene object, into methods that take a component. Routines, by contrast, belong to the component
 * itself, which starts, numbers and ends them.
 */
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
    // Adapts a lookup of the form (object, type) to a component method. The function pointer is
    // captured by value, so the returned lambda stays usable after registration has finished and
    // this local is gone.
    auto on = [](auto lookup) {
        return [lookup](Component& c, ComponentType type) { return lookup(c.sceneObject(), type); };
    };
    // The same adapter for lookups that also take includeInactive. Methods made with it are
    // registered with Defaults(false), so a script that leaves the argument out skips inactive
    // objects.
    auto onWithInactive = [](auto lookup) {
        return [lookup](Component& c, ComponentType type, bool includeInactive) {
            return lookup(c.sceneObject(), type, includeInactive);
        };
    };
    // The lambdas for transform and sceneObject spell out a reference return type; without it,
    // auto deduction would try to return a copy. The name and tag have no setter here, so a script
    // changes them on the scene object rather than through one of its components.
    env.Class<Component>("Component")
        .Doc("A behaviour attached to a scene object, run by the engine each frame.")
        .Base<Object>()
        .Property("transform",
                  [](Component& component) -> Transform& { return component.transform(); })
        .Doc("The transform of the component's scene object.")
        .Method("StartRoutine",
                [](Component& c, const LuaRef& body) {
                    // Works from the inside out: ThreadOf makes a Lua thread of the body, Run
                    // wraps that thread as a routine, and the component takes it on and returns
                    // the number that StopRoutine expects.
                    return c.StartRoutine(LuaRoutine::Run(LuaRoutine::ThreadOf(body)));
                })
        .Doc("Starts a routine from a function or suspended coroutine; gives the routine's number.")
        .Method("StopRoutine", &Component::StopRoutine)
        .Doc("Ends the routine of that number; an ended or unknown one is left alone.")
        .Method("StopAllRoutines", &Component::StopAllRoutines)
        .Doc("Ends all the component's routines.")
        .Property("sceneObject",
                  [](Component& component) -> SceneObject& { return component.sceneObject(); })
        .Doc("The scene object the component is on.")
        .Property("enabled", &Component::enabled, &Component::set_enabled)
        .Doc("Whether the component runs; a disabled one gets no updates and its routines end.")
        .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
        .Doc("Whether the component is enabled, not destroyed and on an active object.")
        .Property("name", [](Component& c) { return c.sceneObject().name(); })
        .Doc("The name of the component's scene object.")
        .Property("tag", [](Component& c) { return c.sceneObject().tag(); })
        .Doc("The tag of the component's scene object.")
        .Method(
            "CompareTag",
            [](Component& c, const std::string& tag) { return c.sceneObject().CompareTag(tag); })
        .Doc("Whether the component's scene object has that tag.")
        .Method("GetComponent", on(&FirstComponentOf))
        .Doc("The first component of the class (a class or its name) on the object, or nil.")
        .Method("GetComponents", on(&ComponentsOf))
        .Doc("The components of the class (a class or its name) on the object.")
        .Method("GetComponentInParent", on(&ComponentInParentOf))
        .Doc("The first component of the class on the object or its nearest ancestor having one.")
        .Method("GetComponentInChildren", onWithInactive(&ComponentInChildrenOf), Defaults(false))
        .Doc("The first component of the class on the object or below, depth first, or nil.")
        .Method("GetComponentsInChildren", onWithInactive(&ComponentsInChildrenOf), Defaults(false))
        .Doc("The components of the class on the object and below; inactive ones when asked.");
}

}  // namespace velmor
