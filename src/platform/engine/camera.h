#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"

namespace velmor {

// An orthographic camera; its aspect follows the screen.
class Camera : public Component {
  public:
    // The first active, enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    float orthographicSize = 5.0f;
    bool orthographic = true;

    float aspect() const;
    // Viewport (0,0) is bottom-left, (1,1) top-right; z is the distance in front.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
};

}  // namespace velmor
