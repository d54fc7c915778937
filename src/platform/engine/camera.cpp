#include "platform/engine/camera.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace velmor {

Camera* Camera::main() {
    for (const auto& camera : Engine::Current().scene().FindComponents<Camera>())
        if (camera->enabled() && camera->sceneObject().tag() == "MainCamera")
            return camera.get();
    return nullptr;
}

float Camera::aspect() const {
    const Screen& screen = Engine::Current().screen();
    return screen.height > 0 ? static_cast<float>(screen.width) / screen.height : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    Vector3 offset{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * offset;
}

}  // namespace velmor
