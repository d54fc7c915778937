/*
 * Exposes cameras to scripts: finding them, setting up their view and converting points between
 * world, viewport and screen space. Plain settings are bound as fields and written straight into
 * the camera, while pixelRect and aspect go through setters because they are tied to the viewport.
 * The static entries main and allCameras have no setter; the camera list is rebuilt on each read
 * by a local helper that turns the engine's raw pointers into shared ones.
 */
#include "platform/engine/camera.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

// Copies the engine's list in its own order, so the depth order scripts are promised rests on
// Camera::allCameras. The result is a snapshot: a script may add or remove cameras while looping
// over it without disturbing the loop.
std::vector<std::shared_ptr<Camera>> AllCameras() {
    std::vector<std::shared_ptr<Camera>> cameras;
    // shared_from_this joins the ownership the camera already has, where a new shared_ptr made
    // from the raw pointer would delete it a second time. It needs the camera to be held by a
    // shared_ptr already. The pointer it gives is of a base type, and the static cast back is
    // sound because the list holds Camera pointers.
    for (Camera* camera : Camera::allCameras())
        cameras.push_back(std::static_pointer_cast<Camera>(camera->shared_from_this()));
    return cameras;
}

}  // namespace

void RegisterCamera(LuaEnv& env) {
    // Viewport points run from 0 to 1 and screen points are in pixels, so the two kinds can't be
    // mixed: (0.5, 0.5) is the middle of a viewport but lies within the first pixel of the screen.
    env.Class<Camera>("Camera")
        .Doc("A camera that draws the scene into its viewport; orthographic unless switched.")
        .Base<Component>()
        .AddableComponent()
        .StaticProperty("main", &Camera::main)
        .Doc("The first active, enabled camera on an object tagged \"MainCamera\", or nil.")
        .StaticProperty("allCameras", &AllCameras)
        .Doc("The active, enabled cameras, lowest depth (first drawn) first.")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Doc("Half the height of an orthographic view, in world units.")
        .Field("orthographic", &Camera::orthographic)
        .Doc("Whether the view is orthographic rather than perspective.")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Doc("The perspective view angle from bottom to top, in degrees.")
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Doc("The nearest distance in front of the camera that it draws, in world units.")
        .Field("farClipPlane", &Camera::farClipPlane)
        .Doc("The farthest distance in front of the camera that it draws, in world units.")
        .Field("backgroundColor", &Camera::backgroundColor)
        .Doc("The colour the camera clears its viewport to before drawing.")
        .Field("cullingMask", &Camera::cullingMask)
        .Doc("The layers the camera sees: bit n set for layer n (all layers at first).")
        .Field("depth", &Camera::depth)
        .Doc("The drawing order: cameras draw from the lowest depth up.")
        .Field("rect", &Camera::rect)
        .Doc("The viewport as a part of the screen: (0, 0, 1, 1) is all of it.")
        .Property("pixelRect", &Camera::pixelRect, &Camera::set_pixelRect)
        .Doc("The viewport in screen pixels.")
        .Property("aspect", &Camera::aspect, &Camera::set_aspect)
        .Doc("Width over height of the view; follows the viewport unless set.")
        .Method("ResetAspect", &Camera::ResetAspect)
        .Doc("Makes the aspect follow the viewport again.")
        .Method("SeesLayer", &Camera::SeesLayer)
        .Doc("Whether the camera sees objects on the layer (0 to 31).")
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Doc("The world point of a viewport point; z is the distance in front, in world units.")
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Doc("The viewport point of a world point: (0, 0) bottom left, (1, 1) top right.")
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Doc("The world point of a screen point in pixels; z is the distance in front.")
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Doc("The screen point of a world point, in pixels from the bottom left.")
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Doc("The viewport point of a screen point in pixels.")
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Doc("The screen point, in pixels from the bottom left, of a viewport point.");
}

}  // namespace velmor
