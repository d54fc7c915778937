#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"

namespace velmor {

// Owns the scene objects in creation order and destroys marked objects at the
// end of the frame.
class Scene {
  public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::shared_ptr<SceneObject> CreateObject(const std::string& name);
    // First live object with the name, or null.
    std::shared_ptr<SceneObject> Find(const std::string& name) const;
    const std::vector<std::shared_ptr<SceneObject>>& objects() const { return objects_; }

    // The order of the objects without a parent (their sibling order).
    int RootCount() const;
    int RootIndex(const SceneObject& root) const;
    // Moves a root among the roots; an index past either end means that end.
    void MoveRoot(SceneObject& root, int index);

    // Components of type T on objects that are active in the hierarchy.
    template <class T>
    std::vector<std::shared_ptr<T>> FindComponents() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : objects_) {
            if (!object->activeInHierarchy())
                continue;
            for (const auto& c : object->components())
                if (auto typed = std::dynamic_pointer_cast<T>(c); typed && !c->destroyed())
                    found.push_back(typed);
        }
        return found;
    }

    void MarkForDestroy(Object& target);
    // Runs OnDestroy for everything marked so far (and what those mark in turn).
    void DestroyMarked();
    // Destroys every object not marked to survive scene loads.
    void Reload();
    // Destroys every object now (engine shutdown).
    void DestroyAll();

    // Calls f on a snapshot of the live components of active objects, in scene order.
    template <class F>
    void ForEachActiveComponent(F&& f) {
        snapshot_.clear();
        for (const auto& object : objects_) {
            if (!object->activeInHierarchy())
                continue;
            for (const auto& c : object->components())
                snapshot_.push_back(c);
        }
        for (size_t i = 0; i < snapshot_.size(); ++i) {
            auto& c = snapshot_[i];
            if (c->isActiveAndEnabled())
                f(*c);
        }
        snapshot_.clear();
    }

  private:
    void RemoveDestroyed();

    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<std::shared_ptr<Object>> marked_;
    std::vector<std::shared_ptr<Component>> snapshot_;
};

}  // namespace velmor
