#pragma once

#include <string>

#include "platform/ui/ui_object.h"

namespace velmor {

// A text field. One that names a controller (captionOf) shows, in a view that
// draws, the caption of that controller's selected page instead of its text; the
// controller is looked up in the components that hold the field, innermost first.
class UiText : public UiObject {
  public:
    using UiObject::UiObject;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }

    const std::string& captionOf() const { return captionOf_; }
    void set_captionOf(std::string controller) { captionOf_ = std::move(controller); }
    // The text a drawing shows: the caption when the field names a controller.
    std::string shownText() const;

  private:
    std::string text_;
    std::string captionOf_;
};

}  // namespace velmor
