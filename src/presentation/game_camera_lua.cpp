/*
 * Registers GameCamera with Lua as a singleton whose measured size scripts can read.
 */
#include "presentation/game_camera_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/game_camera.h"

namespace velmor {

// Needs Component and Vector2 registered first.
void RegisterGameCamera(LuaEnv& env) {
    // The calls are chained in order: each Doc text belongs to the entry registered just before
    // it.
    env.Class<GameCamera>("GameCamera")
        .Doc("On the main camera: widens the view so the design width fits, and measures it.")
        .Base<Component>()
        .Singleton()
        .Doc("The one game camera.")
        .Method("GetScreenSize", &GameCamera::GetScreenSize)
        .Doc("The width and height of the visible area in world units, measured at start.");
}

}  // namespace velmor
