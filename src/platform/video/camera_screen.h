#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"

namespace velmor {

// Sorting layers of what covers a camera's whole view: below everything or above it.
constexpr int kCameraBackgroundLayer = -(1 << 20);
constexpr int kCameraOverlayLayer = 1 << 20;

// A sprite renderer on an object under a camera that covers the camera's view, so the
// window draws it like any sprite: the picture as large as fits with its shape kept,
// centred, in front of the camera (overlay) or at its far end (background). Place moves
// and sizes it again for the camera's view of the moment.
class CameraScreen {
  public:
    CameraScreen(Camera& camera, const std::string& name, int sortingLayer);
    ~CameraScreen();
    CameraScreen(const CameraScreen&) = delete;
    CameraScreen& operator=(const CameraScreen&) = delete;

    SpriteRenderer& renderer() const { return *renderer_; }
    bool IsOn(const Camera& camera) const { return camera_.lock().get() == &camera; }
    // Sizes the picture to the whole view: as large as fits with its shape kept, or
    // stretched over it.
    void Place(bool keepShape = true);
    // Stretches the picture over a part of the view: (x, y, width, height) in parts of the
    // view from its bottom-left corner.
    void PlaceAt(Rect part);

  private:
    struct View {
        float width, height, distance;
    };
    View ViewSize(const Camera& camera) const;
    // The camera's view, when there is a picture with a size to place in it.
    std::optional<View> PlaceableView() const;
    // Moves the picture's pivot to (x, y) on the view's plane and scales it to width x height.
    void Show(const View& view, float x, float y, float width, float height);

    std::weak_ptr<Camera> camera_;
    std::shared_ptr<SceneObject> object_;
    std::shared_ptr<SpriteRenderer> renderer_;
    int sortingLayer_;
};

}  // namespace velmor
