#pragma once

#include <memory>

#include "platform/engine/vector2.h"

namespace velmor {

class UiButton;

// The mouse (or a touch) on the UI, in screen pixels from the top-left corner. A
// press on a button holds it pressed while the pointer stays on it; releasing it
// there clicks it. A click whose listener fails is logged.
class UiPointer {
  public:
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release(Vector2 point);

    // The button the pointer went down on, while the pointer is down.
    std::shared_ptr<UiButton> held() const { return held_.lock(); }

  private:
    std::weak_ptr<UiButton> held_;
};

}  // namespace velmor
