#pragma once

#include "platform/engine/singleton.h"
#include "platform/engine/vector2.h"

namespace velmor {

// Sits on the main camera's object: widens the orthographic view so the design
// width always fits, then measures the visible area in world units.
class GameCamera : public Singleton<GameCamera> {
  public:
    Vector2 GetScreenSize() const { return screenSize; }
    void SetBasicValues();

  protected:
    void Start() override;

  private:
    Vector2 screenSize;
    [[maybe_unused]] float devHeight = 11.36f;  // design height; the fitting uses only the width
    float devWidth = 6.4f;
    float width = 0;
    float height = 0;
};

}  // namespace velmor
