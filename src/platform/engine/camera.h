#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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
    // The active, enabled cameras, lowest depth first (the order they draw in).
    static std::vector<Camera*> allCameras();

    float orthographicSize = 5.0f;
    bool orthographic = true;
    // Perspective view angle in degrees, bottom to top.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // What the camera clears its viewport to before it draws.
    Color backgroundColor = Color::black();
    // Bit n set: the camera sees objects on layer n. All layers by default.
    int cullingMask = -1;
    // Cameras draw from the lowest depth up.
    float depth = 0.0f;
    // The viewport as a part of the screen: (0, 0, 1, 1) is all of it.
    Rect rect{0, 0, 1, 1};

    // The viewport in screen pixels.
    Rect pixelRect() const;
    void set_pixelRect(Rect pixels);

    float aspect() const;
    // Fixes the aspect until ResetAspect.
    void set_aspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    // Viewport (0,0) is bottom-left, (1,1) top-right of the camera's view; screen points
    // are pixels from the bottom-left of the screen. In both, z is the distance in front
    // of the camera along its forward axis, in world units.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Whether the camera sees objects on the layer (0..31).
    bool SeesLayer(int layer) const;

  private:
    // Half the width and height of the view at a distance in front of the camera.
    Vector2 HalfExtentsAt(float distance) const;

    std::optional<float> aspect_;
};

}  // namespace velmor
