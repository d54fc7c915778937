/*
 * Keeps a sprite object as a child of a camera and fits it to what that camera sees. Place and
 * PlaceAt first ask PlaceableView for the view's size and distance, then work out a size and a
 * pivot position, which Show writes to the object's transform. Nothing here follows later changes
 * of the camera or sprite, so callers place the picture again after them.
 */
#include "platform/video/camera_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace velmor {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// The first layer the camera shows, so that the screen is seen by it.
int ShownLayer(const Camera& camera) {
    // The lowest layer wins: a camera that sees 5 and 8 gives 5. One that sees none gives 0.
    for (int layer = 0; layer < 32; ++layer)
        if (camera.SeesLayer(layer))
            return layer;
    return 0;
}

}  // namespace

CameraScreen::CameraScreen(Camera& camera, const std::string& name, int sortingLayer)
    : camera_(std::static_pointer_cast<Camera>(camera.shared_from_this())),
      object_(SceneObject::Create(name)),
      sortingLayer_(sortingLayer) {
    // As a child of the camera the picture moves and turns with it, so the placing code works in
    // the camera's local space.
    object_->SetParent(&camera.sceneObject());
    object_->set_layer(ShownLayer(camera));
    renderer_ = object_->AddComponent<SpriteRenderer>();
    renderer_->sortingLayer = sortingLayer;
}

CameraScreen::~CameraScreen() {
    // The object may already be gone, for instance destroyed apart from this screen, or the engine
    // may have ended first.
    if (Engine::HasCurrent() && !object_->destroyed())
        SceneObject::Destroy(*object_);
}

CameraScreen::View CameraScreen::ViewSize(const Camera& camera) const {
    const bool overlay = sortingLayer_ >= 0;
    // Just past the near plane or just short of the far one, so that clipping does not cut the
    // picture. With a near plane of 0.3 and a 60 degree field of view, the overlay lies at 0.31
    // and the view there is 2 * 0.31 * tan(30°), about 0.36 high.
    const float distance = overlay ? camera.nearClipPlane + 0.01f : camera.farClipPlane * 0.99f;
    const float height = camera.orthographic
                             ? 2 * camera.orthographicSize
                             : 2 * distance * std::tan(camera.fieldOfView * kDegreesToRadians / 2);
    return {height * camera.aspect(), height, distance};
}

std::optional<CameraScreen::View> CameraScreen::PlaceableView() const {
    auto camera = camera_.lock();
    if (!camera || !renderer_->sprite)
        return std::nullopt;
    const Rect rect = renderer_->sprite->rect();
    // The sizing code divides by the sprite's width and height, so an empty rect must stop here.
    if (rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    return ViewSize(*camera);
}

void CameraScreen::Show(const View& view, float x, float y, float width, float height) {
    const Sprite& sprite = *renderer_->sprite;
    const Rect rect = sprite.rect();
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100.0f;
    Transform& t = object_->transform();
    t.localPosition = {x, y, view.distance};
    t.localRotation = Quaternion::identity();
    // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide unscaled, so a wanted width
    // of 5 gives a scale of 2.5.
    t.localScale = {width / (rect.width / ppu), height / (rect.height / ppu), 1};
}

void CameraScreen::Place(bool keepShape) {
    const auto view = PlaceableView();
    if (!view)
        return;
    const Sprite& sprite = *renderer_->sprite;
    const Rect rect = sprite.rect();
    float width = view->width, height = view->height;
    if (keepShape) {
        // The smaller ratio keeps both sides inside the view: a 400x300 picture in a 16x9 view
        // takes min(0.04, 0.03) and becomes 12x9.
        const float scale = std::min(view->width / rect.width, view->height / rect.height);
        width = rect.width * scale;
        height = rect.height * scale;
    }
    Show(*view, (0.5f - sprite.pivot().x) * width, (0.5f - sprite.pivot().y) * height, width,
         height);
}

void CameraScreen::PlaceAt(Rect part) {
    const auto view = PlaceableView();
    if (!view)
        return;
    const Vector2 pivot = renderer_->sprite->pivot();
    const float width = part.width * view->width, height = part.height * view->height;
    // The view's centre is the origin, hence the 0.5. In a view 10 wide, a part at 0.1 with width
    // 0.8 starts at -4; a middle pivot adds 4, so x is 0.
    Show(*view, (part.x - 0.5f) * view->width + pivot.x * width,
         (part.y - 0.5f) * view->height + pivot.y * height, width, height);
}

}  // namespace velmor
