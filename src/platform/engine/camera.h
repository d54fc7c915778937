#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector3.h"

namespace velmor {

// A camera: orthographic unless switched to perspective; its aspect follows
// the screen and its viewport unless set.
class Camera : public Component {
  public:
    // The first active, enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    float orthographicSize = 5.0f;
    bool orthographic = true;
    // Perspective view angle in degrees, bottom to top.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::black();
    // The viewport as a part of the screen: (0, 0, 1, 1) is all of it.
    Rect rect{0, 0, 1, 1};
    // Bit n set: the camera shows objects on layer n.
    uint32_t cullingMask = 0xFFFFFFFFu;
    bool Shows(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0;
    }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    void set_pixelRect(Rect pixels);

    float aspect() const;
    // Fixes the aspect until ResetAspect.
    void set_aspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    // Viewport (0,0) is bottom-left, (1,1) top-right; z is the distance in front.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

  private:
    std::optional<float> aspect_;
};

}  // namespace velmor
