/*
 * Finds the scene's cameras and converts points between world, viewport and screen space. The
 * viewport runs from 0 to 1 across the camera's rect, and z carries the distance in front of the
 * camera through every conversion. World and viewport meet in HalfExtentsAt, which gives half the
 * visible width and height at a distance; viewport and screen meet in pixelRect.
 */
#include "platform/engine/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// Searches the scene on every call and takes the first enabled match; null when there is none, so
// callers must check.
Camera* Camera::main() {
    for (const auto& camera : Engine::Current().scene().FindComponents<Camera>())
        if (camera->enabled() && camera->sceneObject().tag() == "MainCamera")
            return camera.get();
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (const auto& camera : Engine::Current().scene().FindComponents<Camera>())
        if (camera->enabled())
            cameras.push_back(camera.get());
    // Lowest depth first; the stable sort keeps cameras of equal depth in the order the scene gave
    // them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

bool Camera::SeesLayer(int layer) const {
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1u) != 0;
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
    // A set aspect wins over the one worked out from the screen.
    if (aspect_)
        return *aspect_;
    const Screen& screen = Engine::Current().screen();
    float width = screen.width * rect.width;
    float height = screen.height * rect.height;
    // A viewport without height counts as square, which avoids dividing by zero.
    return height > 0 ? width / height : 1.0f;
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    float halfHeight = orthographicSize;
    // The field of view is the full vertical angle in degrees, so dividing by 360 gives half of it
    // in radians: 60 degrees at distance 10 gives 10 * tan(30 degrees), about 5.77. An
    // orthographic view has the same size at every distance.
    if (!orthographic)
        halfHeight = distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtentsAt(viewport.z);
    // Maps 0..1 to -1..1 around the view's centre: viewport x 0.75 lies half of half.x to the
    // right.
    Vector3 offset{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * offset;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Undoes the camera's placement in reverse order, the position first and then the rotation.
    // Behind the camera z is negative and so are the perspective half extents, which mirrors x and
    // y; callers should look at z before using them.
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    Vector2 half = HalfExtentsAt(local.z);
    // A point in the camera's own plane has no perspective place; it maps to the centre.
    float x = half.x != 0 ? local.x / half.x : 0;
    float y = half.y != 0 ? local.y / half.y : 0;
    return {(x + 1) / 2, (y + 1) / 2, local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

// A viewport without width or height gives 0 on that axis, not a division by zero.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pixels = pixelRect();
    return {pixels.width != 0 ? (screen.x - pixels.x) / pixels.width : 0,
            pixels.height != 0 ? (screen.y - pixels.y) / pixels.height : 0, screen.z};
}

// The z passed in is the distance from the camera; in perspective, z 0 gives the camera's own
// position for every pixel.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace velmor
