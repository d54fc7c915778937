#include "platform/engine/application.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterApplication(LuaEnv& env) {
    env.Enum<RuntimePlatform>("RuntimePlatform")
        .Value("DevelopmentEditor", RuntimePlatform::DevelopmentEditor)
        .Value("Desktop", RuntimePlatform::Desktop)
        .Value("Android", RuntimePlatform::Android)
        .Value("Ios", RuntimePlatform::Ios);
    env.Class<Application>("Application")
        .StaticMethod("Quit", [] { Application::Quit(0); })
        .StaticProperty("persistentDataPath", [] { return Application::persistentDataPath(); })
        .StaticProperty("streamingAssetsPath", [] { return Application::streamingAssetsPath(); })
        .StaticProperty("platform", [] { return Application::platform(); });
}

}  // namespace velmor
