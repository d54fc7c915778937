#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

// A component type as scripts name it: by its class table or by its registered class
// name ("SpriteRenderer"). Lookups find components of the class or of classes derived
// from it.
struct ComponentType {
    const ClassInfo* cls;
};

// The registered component class of the name; a LuaError for a name that is no such class.
const ClassInfo& ComponentClassNamed(LuaEnv& env, const std::string& name);

// A class table or a class name; anything else is "class expected".
template <>
struct LuaValue<ComponentType> {
    static constexpr const char* kScriptType = "table|string";
    static int Score(lua_State* L, int idx) {
        return lua_detail::ClassOfTable(L, idx) || lua_type(L, idx) == LUA_TSTRING ? 3 : 0;
    }
    static ComponentType Get(lua_State* L, int idx) {
        if (const ClassInfo* cls = lua_detail::ClassOfTable(L, idx))
            return {cls};
        if (lua_type(L, idx) != LUA_TSTRING)
            lua_detail::ThrowMismatch(L, idx, "class");
        return {&ComponentClassNamed(LuaEnv::From(L), lua_tostring(L, idx))};
    }
};

using ComponentList = std::vector<std::shared_ptr<Component>>;

std::shared_ptr<Component> AddComponentOf(SceneObject& object, ComponentType type);
std::shared_ptr<Component> FirstComponentOf(const SceneObject& object, ComponentType type);
ComponentList ComponentsOf(const SceneObject& object, ComponentType type);
// On the object and its descendants, depth first; inactive ones only when asked.
std::shared_ptr<Component> ComponentInChildrenOf(const SceneObject& object, ComponentType type,
                                                 bool includeInactive);
ComponentList ComponentsInChildrenOf(const SceneObject& object, ComponentType type,
                                     bool includeInactive);
// On the object or the nearest of its ancestors.
std::shared_ptr<Component> ComponentInParentOf(const SceneObject& object, ComponentType type);
// Destroys the first component of the type (at the end of the frame); false if none.
bool RemoveComponentOf(SceneObject& object, ComponentType type);

}  // namespace velmor
