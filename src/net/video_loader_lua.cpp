#include "net/video_loader_lua.h"

#include "net/video_loader.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

void RegisterVideoLoader(LuaEnv& env) {
    env.Class<VideoLoader>("VideoLoader")
        .Base<Component>()
        .AddableComponent()
        .Method("LoadVideo", &VideoLoader::LoadVideo);
}

}  // namespace velmor
