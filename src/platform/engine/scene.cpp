#include "platform/engine/scene.h"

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

void Scene::MarkForDestroy(Object& target) {
    if (target.destroyed())
        return;
    marked_.push_back(target.shared_from_this());
}

void Scene::DestroyMarked() {
    while (!marked_.empty()) {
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
