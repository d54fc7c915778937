/*
 * Implements the UI tree, its visibility and its disposal. Components own their children, while a
 * child refers back to its parent weakly, so AddChild and RemoveChild change both sides together.
 * Both use shared_from_this or shared pointers, so objects in the tree must be owned by
 * std::shared_ptr.
 */
#include "platform/ui/ui_object.h"

#include <algorithm>

#include "platform/ui/ui_component.h"
#include "platform/ui/ui_controller.h"

namespace velmor {

bool UiObject::shown() const {
    if (!visible_ || isDisposed() || !OnBoundPages())
        return false;
    auto owner = parent();
    return !owner || owner->shown();
}

bool UiObject::OnBoundPages() const {
    // Every binding has to agree. An object bound to pages 0 and 2 is hidden while that controller
    // shows page 1, whatever its other bindings say. A binding whose controller no longer exists
    // is skipped and restricts nothing.
    for (const auto& binding : bindings_) {
        auto controller = binding.controller.lock();
        if (!controller)
            continue;
        if (std::find(binding.pages.begin(), binding.pages.end(), controller->selectedIndex()) ==
            binding.pages.end())
            return false;
    }
    return true;
}

void UiObject::BindToPages(const std::shared_ptr<UiController>& controller,
                           std::vector<int> pages) {
    bindings_.push_back({controller, std::move(pages)});
}

void UiObject::Dispose() {
    if (isDisposed())
        return;
    // Marked before leaving the parent, so a repeated Dispose returns at the check above.
    markDestroyed();
    if (auto owner = parent())
        owner->RemoveChild(std::static_pointer_cast<UiObject>(shared_from_this()));
}

void UiComponent::AddChild(const std::shared_ptr<UiObject>& child) {
    // Also applies when the former parent is this component: the child then moves to the end of
    // the list instead of appearing twice.
    if (auto former = child->parent())
        former->RemoveChild(child);
    child->parent_ = std::static_pointer_cast<UiComponent>(shared_from_this());
    children_.push_back(child);
}

void UiComponent::RemoveChild(const std::shared_ptr<UiObject>& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // An object that is not a child here is left alone, including its link to another parent.
    if (it == children_.end())
        return;
    (*it)->parent_.reset();
    children_.erase(it);
}

std::shared_ptr<UiObject> UiComponent::GetChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name)
            return child;
    return nullptr;
}

std::shared_ptr<UiObject> UiComponent::GetChildByPath(std::string_view path) const {
    const UiComponent* holder = this;
    std::shared_ptr<UiObject> found;
    while (true) {
        // For "tip_window.title" the first pass finds "tip_window", makes it the holder and cuts
        // the path to "title". The second pass finds no dot, so substr takes the whole rest and
        // the result is returned, found or null.
        const auto dot = path.find('.');
        found = holder->GetChild(path.substr(0, dot));
        if (!found || dot == std::string_view::npos)
            return found;
        holder = dynamic_cast<const UiComponent*>(found.get());
        if (!holder)
            return nullptr;
        path.remove_prefix(dot + 1);
    }
}

void UiComponent::AddController(std::shared_ptr<UiController> controller) {
    controllers_.push_back(std::move(controller));
}

std::shared_ptr<UiController> UiComponent::GetController(std::string_view name) const {
    // With duplicate names the controller added first is returned.
    for (const auto& controller : controllers_)
        if (controller->name() == name)
            return controller;
    return nullptr;
}

void UiComponent::Dispose() {
    if (isDisposed())
        return;
    // Children go first so that loaders free their pictures while the tree is whole.
    auto children = children_;
    // Each child removes itself from children_ as it is disposed, so the loop must run over the
    // copy.
    for (const auto& child : children)
        child->Dispose();
    UiObject::Dispose();
}

}  // namespace velmor
