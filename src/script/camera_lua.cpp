#include "platform/engine/camera.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

std::vector<std::shared_ptr<Camera>> AllCameras() {
    std::vector<std::shared_ptr<Camera>> cameras;
    for (Camera* camera : Camera::allCameras())
        cameras.push_back(std::static_pointer_cast<Camera>(camera->shared_from_this()));
    return cameras;
}

}  // namespace

void RegisterCamera(LuaEnv& env) {
    env.Class<Camera>("Camera")
        .Base<Component>()
        .AddableComponent()
        .StaticProperty("main", &Camera::main)
        .StaticProperty("allCameras", &AllCameras)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Property("pixelRect", &Camera::pixelRect, &Camera::set_pixelRect)
        .Property("aspect", &Camera::aspect, &Camera::set_aspect)
        .Method("ResetAspect", &Camera::ResetAspect)
        .Method("SeesLayer", &Camera::SeesLayer)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint);
}

}  // namespace velmor
