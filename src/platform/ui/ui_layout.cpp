/*
 * Flattens the UI tree into a list of screen rectangles in drawing order, and finds the button
 * under a point in such a list. The walk goes depth first, handing each object a frame computed
 * from its parent's. The rectangles are copies, so a list must be made anew after objects move,
 * hide or change size.
 */
#include "platform/ui/ui_layout.h"

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_loader.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_window.h"

namespace velmor {

namespace {

// Maps an object's units to screen pixels: pixel = origin + scale * unit.
struct Frame {
    Vector2 origin;
    Vector2 scale;
};

class LayoutWalker {
  public:
    std::vector<UiPlacement> Walk() {
        float factor = UiRoot::Current().contentScaleFactor();
        Frame root{{0, 0}, {factor, factor}};
        for (const auto& panel : UiRoot::Current().panels())
            if (panel->isActiveAndEnabled() && panel->ui())
                Place(panel->ui(), root);
        for (const auto& window : UiRoot::Current().windows())
            Place(window, root);
        // A member is not moved out on return by itself, hence the explicit move. It leaves the
        // walker spent, so each layout uses a new one.
        return std::move(placements_);
    }

  private:
    void Place(const std::shared_ptr<UiObject>& object, const Frame& parent) {
        // Ends the walk for the whole subtree: what lies inside a hidden object gets no placement.
        if (!object->shown())
            return;
        // The position is in the parent's units, while the object's own scale affects only its
        // size and its contents. With a parent at 10 and scale 2, an object with x 5, width 40 and
        // scaleX 0.5 starts at 10 + 2 * 5 = 20 and is 2 * 0.5 * 40 = 40 pixels wide.
        Frame own{{parent.origin.x + parent.scale.x * object->x,
                   parent.origin.y + parent.scale.y * object->y},
                  {parent.scale.x * object->scaleX, parent.scale.y * object->scaleY}};
        placements_.push_back({object,
                               {own.origin.x, own.origin.y, own.scale.x * object->width,
                                own.scale.y * object->height},
                               own.scale});
        if (auto component = std::dynamic_pointer_cast<UiComponent>(object)) {
            for (const auto& child : component->children())
                Place(child, own);
        } else if (auto loader = std::dynamic_pointer_cast<UiLoader>(object)) {
            if (loader->component())
                PlaceInside(loader->component(), own);
        }
    }

    // The loader's component starts at the loader's corner, whatever its own place.
    void PlaceInside(const std::shared_ptr<UiComponent>& component, const Frame& loader) {
        // The loader has already passed shown(), and its component is not in any children list
        // here, so only the component's own flag and disposal are left to test.
        if (!component->visible() || component->isDisposed())
            return;
        Frame own{loader.origin,
                  {loader.scale.x * component->scaleX, loader.scale.y * component->scaleY}};
        placements_.push_back({component,
                               {own.origin.x, own.origin.y, own.scale.x * component->width,
                                own.scale.y * component->height},
                               own.scale});
        for (const auto& child : component->children())
            Place(child, own);
    }

    std::vector<UiPlacement> placements_;
};

}  // namespace

std::vector<UiPlacement> LayOutUi() {
    return LayoutWalker().Walk();
}

std::shared_ptr<UiButton> ButtonAt(const std::vector<UiPlacement>& layout, Vector2 point) {
    // Goes from the last drawn to the first, so the frontmost button wins. Other objects do not
    // end the search: a label lying over a button leaves it reachable.
    for (auto it = layout.rbegin(); it != layout.rend(); ++it)
        if (it->rect.Contains(point))
            if (auto button = std::dynamic_pointer_cast<UiButton>(it->object))
                return button;
    return nullptr;
}

}  // namespace velmor
