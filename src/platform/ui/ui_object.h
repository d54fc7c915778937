#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/ui_look.h"

namespace velmor {

class UiComponent;
class UiController;

// Base of everything a UI shows: a name, a visible flag, a place and size in
// its parent, and the controller pages on which it appears.
class UiObject : public Object {
  public:
    explicit UiObject(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    bool visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    // Visible itself, on a selected page of every controller it is bound to,
    // and inside a parent that is shown.
    virtual bool shown() const;

    float x = 0, y = 0, width = 0, height = 0;
    float scaleX = 1, scaleY = 1;
    // How a view that draws shows the object.
    UiLook look;

    // The component holding this object, or null.
    std::shared_ptr<UiComponent> parent() const { return parent_.lock(); }

    // Shows the object only while the controller's selected page is one of pages.
    void BindToPages(const std::shared_ptr<UiController>& controller, std::vector<int> pages);

    bool isDisposed() const { return destroyed(); }
    // Frees what the object holds and takes it out of its parent; it shows nothing afterwards.
    virtual void Dispose();

  private:
    friend class UiComponent;
    struct PageBinding {
        std::weak_ptr<UiController> controller;
        std::vector<int> pages;
    };
    bool OnBoundPages() const;

    std::string name_;
    bool visible_ = true;
    std::weak_ptr<UiComponent> parent_;
    std::vector<PageBinding> bindings_;
};

}  // namespace velmor
