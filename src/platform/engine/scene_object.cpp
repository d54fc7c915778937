/*
 * Implements lookup, activation and destruction of scene objects. Activity depends on the object's
 * own flag and its ancestors', so a change is found by comparing activeInHierarchy() before and
 * after, and then passed down the subtree. Component callbacks run in the middle of these walks
 * and may change the lists being walked, hence the index loops and copied child lists.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace velmor {

std::shared_ptr<SceneObject> SceneObject::Create(const std::string& name) {
    return Engine::Current().scene().CreateObject(name);
}

namespace {

// Compares names from the last one upwards: for "board/card" the object must be called card and
// its parent board. A rooted path also requires that no parent is left after the first name.
bool MatchesPath(const SceneObject& object, const std::vector<std::string>& names, bool rooted) {
    const Transform* at = &object.transform();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!at || at->sceneObject().name() != *name)
            return false;
        at = at->parent();
    }
    return !rooted || !at;
}

// Empty parts are kept: "a//b" gives "a", "" and "b", and an empty path gives one empty name.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace

SceneObject* SceneObject::Find(const std::string& nameOrPath) {
    bool rooted = nameOrPath.starts_with('/');
    auto names = SplitPath(rooted ? nameOrPath.substr(1) : nameOrPath);
    for (const auto& object : Engine::Current().scene().objects())
        if (object->activeInHierarchy() && MatchesPath(*object, names, rooted))
            return object.get();
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(const std::string& tag) {
    std::vector<SceneObject*> found;
    for (const auto& object : Engine::Current().scene().objects())
        if (object->activeInHierarchy() && object->tag() == tag)
            found.push_back(object.get());
    return found;
}

// Only queues the target, which stays active and findable until the scene's DestroyMarked runs.
void SceneObject::Destroy(Object& target) {
    Engine::Current().scene().MarkForDestroy(target);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    transform_.ReleaseFamily();
}

bool SceneObject::activeInHierarchy() const {
    if (destroyed() || !activeSelf_)
        return false;
    Transform* parent = transform_.parent();
    return !parent || parent->sceneObject().activeInHierarchy();
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    component->owner_ = this;
    components_.push_back(component);
    // On an inactive object the component sleeps until Activate() wakes it.
    if (!activeInHierarchy())
        return;
    component->RunAwake();
    // Tested after RunAwake, which may have disabled or destroyed the component.
    if (component->enabled() && !component->destroyed())
        component->RunEnable();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed())
        return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // no component is called.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    HierarchyActivityChanged(wasActive);
}

void SceneObject::HierarchyActivityChanged(bool wasActive) {
    bool isActive = activeInHierarchy();
    if (!wasActive && isActive)
        Activate();
    if (wasActive && !isActive)
        Deactivate();
}

void SceneObject::Activate() {
    // Index walk: a moment may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The copied pointer keeps the component alive if a callback makes the vector reallocate.
        auto component = components_[i];
        if (component->destroyed())
            continue;
        component->RunAwake();
        // Awake may switch this object off, so activity is asked again for each component.
        if (component->enabled() && activeInHierarchy())
            component->RunEnable();
    }
    for (Transform* child : std::vector<Transform*>(transform_.children())) {
        SceneObject& object = child->sceneObject();
        // A child switched off by itself stays asleep, together with everything below it.
        if (object.activeSelf_ && !object.destroyed())
            object.Activate();
    }
}

void SceneObject::Deactivate() {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->RunDisable();
    for (Transform* child : std::vector<Transform*>(transform_.children())) {
        SceneObject& object = child->sceneObject();
        if (object.activeSelf_)
            object.Deactivate();
    }
}

void SceneObject::DestroyNow() {
    // An object can come up twice, for example when it and its parent were both marked.
    if (destroyed())
        return;
    // Children go first, so their callbacks run while the parent's components are not yet
    // destroyed by this call.
    for (Transform* child : std::vector<Transform*>(transform_.children()))
        child->sceneObject().DestroyNow();
    for (size_t i = 0; i < components_.size(); ++i) {
        auto component = components_[i];
        component->RunDestroy();
    }
    markDestroyed();
}

void SceneObject::RemoveDestroyedComponents() {
    std::erase_if(components_, [](const auto& c) { return c->destroyed(); });
}

}  // namespace velmor
