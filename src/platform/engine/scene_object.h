#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace velmor {

// A named object in the scene that carries components. Created active; owned
// by the scene until it is destroyed (at the end of the frame of Destroy).
class SceneObject : public Object {
  public:
    // Creates an object in the current engine's scene.
    static std::shared_ptr<SceneObject> Create(const std::string& name = "New Object");
    // Marks an object or a component for destruction at the end of this frame.
    static void Destroy(Object& target);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Kept when the scene is reloaded.
    bool surviveSceneLoad() const { return surviveSceneLoad_; }
    void MarkSurviveSceneLoad() { surviveSceneLoad_ = true; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    void SetParent(SceneObject* parent) {
        transform_.SetParent(parent ? &parent->transform_ : nullptr);
    }

    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    // Attaches a component built elsewhere (script bridges build theirs by class).
    void Attach(const std::shared_ptr<Component>& component);

    template <class T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& c : components_)
            if (auto typed = std::dynamic_pointer_cast<T>(c); typed && !c->destroyed())
                return typed;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetOrAddComponent() {
        auto existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    void Activate();
    void Deactivate();
    void DestroyNow();
    void RemoveDestroyedComponents();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool surviveSceneLoad_ = false;
    Transform transform_{*this};
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace velmor
