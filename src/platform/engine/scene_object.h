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
    // The first object active in the hierarchy with the name, or at the path of names
    // ("board/slot1/card": each name the parent of the next; a leading "/" means the
    // first is a root). Null when there is none.
    static SceneObject* Find(const std::string& nameOrPath);
    // Objects active in the hierarchy with the tag, in scene order.
    static SceneObject* FindWithTag(const std::string& tag);
    static std::vector<SceneObject*> FindAllWithTag(const std::string& tag);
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
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Kept when the scene is reloaded.
    bool surviveSceneLoad() const { return surviveSceneLoad_; }
    void MarkSurviveSceneLoad() { surviveSceneLoad_ = true; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Keeps the local pose.
    void SetParent(SceneObject* parent) {
        transform_.SetParent(parent ? &parent->transform_ : nullptr, false);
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
    // The live components that the test accepts, in the order they were added.
    template <class Test>
    std::vector<std::shared_ptr<Component>> FindComponents(Test&& test) const {
        std::vector<std::shared_ptr<Component>> found;
        for (const auto& c : components_)
            if (!c->destroyed() && test(*c))
                found.push_back(c);
        return found;
    }

  private:
    friend class Scene;
    friend class Transform;
    // After a re-parent: wakes or disables the components if the activity changed.
    void HierarchyActivityChanged(bool wasActive);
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
