#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/ui_controller.h"
#include "platform/ui/ui_object.h"

namespace velmor {

// A container of children and controllers: a package component's UI, or a
// nested component inside one.
class UiComponent : public UiObject {
  public:
    using UiObject::UiObject;

    // Takes the child out of its former parent.
    void AddChild(const std::shared_ptr<UiObject>& child);
    void RemoveChild(const std::shared_ptr<UiObject>& child);
    const std::vector<std::shared_ptr<UiObject>>& children() const { return children_; }
    // The first child with the name, or null.
    std::shared_ptr<UiObject> GetChild(std::string_view name) const;
    // The child at the end of a path of names joined by "." ("tip_window.title"), each
    // looked up by GetChild in the component before it; null when a step is missing or
    // is not a component.
    std::shared_ptr<UiObject> GetChildByPath(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> GetChildAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(GetChild(name));
    }

    void AddController(std::shared_ptr<UiController> controller);
    const std::vector<std::shared_ptr<UiController>>& controllers() const { return controllers_; }
    // The controller with the name, or null.
    std::shared_ptr<UiController> GetController(std::string_view name) const;

    void Dispose() override;

  private:
    std::vector<std::shared_ptr<UiObject>> children_;
    std::vector<std::shared_ptr<UiController>> controllers_;
};

}  // namespace velmor
