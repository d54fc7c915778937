#pragma once

#include <string>

#include "platform/ui/ui_object.h"

namespace velmor {

// A text field.
class UiText : public UiObject {
  public:
    using UiObject::UiObject;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }

  private:
    std::string text_;
};

}  // namespace velmor
