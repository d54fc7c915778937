#pragma once

#include "platform/ui/ui_object.h"

namespace velmor {

// A picture of the package's look (look.image) or, without one, a plain area of its colour.
class UiImage : public UiObject {
  public:
    using UiObject::UiObject;
};

}  // namespace velmor
