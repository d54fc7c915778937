/*
 * Finds, adds and removes components by the class a script names. IsOf decides whether a component
 * matches, and WalkDown carries both searches through descendants, stopping early or running on as
 * its visitor tells it. The upward search and removal build on FirstComponentOf, so they share its
 * order and its skipping of destroyed components.
 */
#include "script/component_queries.h"

#include "platform/engine/transform.h"

namespace velmor {

namespace {

bool IsOf(const Component& component, ComponentType type) {
    // A class without a fromObject conversion matches nothing. The const_cast only satisfies that
    // function's parameter; the result is merely tested for null.
    return type.cls->fromObject && type.cls->fromObject(const_cast<Component*>(&component));
}

// Visits an object's own components before its children, each child's subtree in full before the
// next. A visitor returning true ends the whole walk, and that true is passed up through every
// level.
template <class Visit>
bool WalkDown(const SceneObject& object, bool includeInactive, Visit&& visit) {
    // An inactive object cuts off its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !object.activeInHierarchy())
        return false;
    for (const auto& component : object.components())
        if (!component->destroyed() && visit(component))
            return true;
    for (const Transform* child : object.transform().children())
        if (WalkDown(child->sceneObject(), includeInactive, visit))
            return true;
    return false;
}

}  // namespace

const ClassInfo& ComponentClassNamed(LuaEnv& env, const std::string& name) {
    const ClassInfo* cls = env.FindClassByName(name);
    const ClassInfo* component = env.FindClass(typeid(Component));
    // Also throws when Component itself isn't registered yet, so RegisterComponent must run before
    // names are looked up.
    if (!cls || !component || !cls->IsA(component))
        throw LuaError("no component class is named \"" + name + "\"");
    return *cls;
}

std::shared_ptr<Component> AddComponentOf(SceneObject& object, ComponentType type) {
    // A class table reaches here without the check that names get in ComponentClassNamed, so a
    // missing factory has to be caught before the call.
    if (!type.cls->componentFactory)
        throw LuaError(type.cls->name + " is not a component class that scripts can add");
    return type.cls->componentFactory(object);
}

std::shared_ptr<Component> FirstComponentOf(const SceneObject& object, ComponentType type) {
    for (const auto& component : object.components())
        if (!component->destroyed() && IsOf(*component, type))
            return component;
    return nullptr;
}

ComponentList ComponentsOf(const SceneObject& object, ComponentType type) {
    return object.FindComponents([&](const Component& c) { return IsOf(c, type); });
}

std::shared_ptr<Component> ComponentInChildrenOf(const SceneObject& object, ComponentType type,
                                                 bool includeInactive) {
    std::shared_ptr<Component> found;
    WalkDown(object, includeInactive, [&](const std::shared_ptr<Component>& c) {
        if (IsOf(*c, type))
            found = c;
        return found != nullptr;
    });
    return found;
}

ComponentList ComponentsInChildrenOf(const SceneObject& object, ComponentType type,
                                     bool includeInactive) {
    ComponentList found;
    WalkDown(object, includeInactive, [&](const std::shared_ptr<Component>& c) {
        if (IsOf(*c, type))
            found.push_back(c);
        // Never stops the walk, so every match is collected.
        return false;
    });
    return found;
}

std::shared_ptr<Component> ComponentInParentOf(const SceneObject& object, ComponentType type) {
    // Starts at the object itself and goes up until a parent is null. Active state isn't checked,
    // so a match on an inactive ancestor counts.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto found = FirstComponentOf(t->sceneObject(), type))
            return found;
    return nullptr;
}

bool RemoveComponentOf(SceneObject& object, ComponentType type) {
    auto found = FirstComponentOf(object, type);
    if (found)
        SceneObject::Destroy(*found);
    return found != nullptr;
}

}  // namespace velmor
