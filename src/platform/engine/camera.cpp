#include "platform/engine/camera.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace velmor {

namespace {
// A screen not yet sized counts as one pixel each way, so the viewport stays finite.
Vector2 ScreenPixels() {
    const Screen& screen = Engine::Current().screen();
    return {static_cast<float>(std::max(screen.width, 1)),
            static_cast<float>(std::max(screen.height, 1))};
}
}  // namespace

Camera* Camera::main() {
    for (const auto& camera : Engine::Current().scene().FindComponents<Camera>())
        if (camera->enabled() && camera->sceneObject().tag() == "MainCamera")
            return camera.get();
    return nullptr;
}

Rect Camera::pixelRect() const {
    Vector2 screen = ScreenPixels();
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

void Camera::set_pixelRect(Rect pixels) {
    Vector2 screen = ScreenPixels();
    rect = {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x,
            pixels.height / screen.y};
}

float Camera::aspect() const {
    if (aspect_)
        return *aspect_;
    const Screen& screen = Engine::Current().screen();
    float width = screen.width * rect.width;
    float height = screen.height * rect.height;
    return height > 0 ? width / height : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    Vector3 offset{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * offset;
}

}  // namespace velmor
