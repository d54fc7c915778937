/*
 * Keeps the scene's objects in one list whose order also serves as the sibling order of the roots.
 * Destruction has two steps: MarkForDestroy only queues a target, and DestroyMarked later runs the
 * destroy callbacks and then drops dead objects from the list. Until then a queued object can
 * still be found.
 */
#include "platform/engine/scene.h"

#include <algorithm>

namespace velmor {

Scene::~Scene() {
    DestroyAll();
}

std::shared_ptr<SceneObject> Scene::CreateObject(const std::string& name) {
    auto object = std::make_shared<SceneObject>(name);
    objects_.push_back(object);
    return object;
}

std::shared_ptr<SceneObject> Scene::Find(const std::string& name) const {
    for (const auto& object : objects_)
        if (!object->destroyed() && object->name() == name)
            return object;
    return nullptr;
}

int Scene::RootCount() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                          [](const auto& o) { return !o->transform().parent(); }));
}

// Counts the roots listed before the object; one that is not in the list gets the number of roots.
int Scene::RootIndex(const SceneObject& root) const {
    int index = 0;
    for (const auto& object : objects_) {
        if (object.get() == &root)
            return index;
        if (!object->transform().parent())
            ++index;
    }
    return index;
}

void Scene::MoveRoot(SceneObject& root, int index) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == &root; });
    if (it == objects_.end())
        return;
    auto moved = *it;
    objects_.erase(it);
    int target = std::max(index, 0);
    auto at = objects_.begin();
    // Children are skipped, as only roots count towards the index. Moving A to 1 in A, B, C leaves
    // B, C after the erase; the walk stops at C, giving B, A, C.
    for (int roots = 0; at != objects_.end(); ++at) {
        if ((*at)->transform().parent())
            continue;
        if (roots++ == target)
            break;
    }
    objects_.insert(at, std::move(moved));
}

void Scene::MarkForDestroy(Object& target) {
    if (target.destroyed())
        return;
    marked_.push_back(target.shared_from_this());
}

void Scene::DestroyMarked() {
    while (!marked_.empty()) {
        // Callbacks may mark more targets, so the queue is emptied into a batch first and the
        // outer loop repeats until nothing new is queued.
        auto batch = std::move(marked_);
        marked_.clear();
        for (auto& target : batch) {
            if (auto object = std::dynamic_pointer_cast<SceneObject>(target))
                object->DestroyNow();
            else if (auto component = std::dynamic_pointer_cast<Component>(target)) {
                SceneObject* owner = component->owner_;
                component->RunDestroy();
                if (owner)
                    owner->RemoveDestroyedComponents();
            }
        }
    }
    RemoveDestroyed();
}

void Scene::Reload() {
    // Roots are enough: DestroyNow takes their children along, even a child marked to survive.
    for (const auto& object : objects_)
        if (!object->surviveSceneLoad() && !object->transform().parent())
            MarkForDestroy(*object);
    DestroyMarked();
}

void Scene::DestroyAll() {
    // Copy: OnDestroy may create or destroy objects.
    for (int pass = 0; pass < 4 && !objects_.empty(); ++pass) {
        auto objects = objects_;
        for (auto& object : objects)
            object->DestroyNow();
        DestroyMarked();
    }
    marked_.clear();
    objects_.clear();
}

void Scene::RemoveDestroyed() {
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
}

}  // namespace velmor
