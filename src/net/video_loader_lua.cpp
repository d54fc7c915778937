/*
 * Describes the video loader to Lua in one chained call, where each Doc follows the class or
 * method it documents; the loader's public fields are not bound.
 */
#include "net/video_loader_lua.h"

#include "net/video_loader.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

void RegisterVideoLoader(LuaEnv& env) {
    env.Class<VideoLoader>("VideoLoader")
        .Doc("Copies packaged videos into the writable data folder and answers the copy's path.")
        .Base<Component>()
        .AddableComponent()
        .Method("LoadVideo", &VideoLoader::LoadVideo)
        .Doc("Copies a packaged video unless already copied; the callback gets success, the path.");
}

}  // namespace velmor
