#include "presentation/game_camera_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/game_camera.h"

namespace velmor {

// Needs Component and Vector2 registered first.
void RegisterGameCamera(LuaEnv& env) {
    env.Class<GameCamera>("GameCamera")
        .Base<Component>()
        .Singleton()
        .Method("GetScreenSize", &GameCamera::GetScreenSize);
}

}  // namespace velmor
