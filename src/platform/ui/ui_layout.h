#pragma once

#include <memory>
#include <vector>

#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"

namespace velmor {

class UiButton;
class UiObject;

// A shown UI object and where it lies on the screen, in pixels from the top-left
// corner; scale is how many pixels one of its own units takes.
struct UiPlacement {
    std::shared_ptr<UiObject> object;
    Rect rect;
    Vector2 scale;
};

// Where the shown UI lies on the screen: the open panels' UI, then the shown windows
// (front last), each object after the component that holds it, so the list is in
// drawing order. A package component shown by a loader fills the loader's place.
std::vector<UiPlacement> LayOutUi();

// The frontmost shown button at the point (screen pixels from the top-left), or null.
std::shared_ptr<UiButton> ButtonAt(const std::vector<UiPlacement>& layout, Vector2 point);

}  // namespace velmor
