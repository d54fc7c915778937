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
    env.Enum<NetworkReachability>("NetworkReachability")
        .Value("NotReachable", NetworkReachability::NotReachable)
        .Value("ViaCarrierDataNetwork", NetworkReachability::ViaCarrierDataNetwork)
        .Value("ViaLocalAreaNetwork", NetworkReachability::ViaLocalAreaNetwork);
    env.Class<Application>("Application")
        .StaticMethod("Quit", &Application::Quit, Defaults(0))
        .StaticMethod("OpenURL", &Application::OpenURL)
        .StaticProperty("persistentDataPath", [] { return Application::persistentDataPath(); })
        .StaticProperty("streamingAssetsPath", [] { return Application::streamingAssetsPath(); })
        .StaticProperty("dataPath", [] { return Application::dataPath(); })
        .StaticProperty("resourcesPath", [] { return Application::resourcesPath(); })
        .StaticProperty("identifier", [] { return Application::identifier(); })
        .StaticProperty("version", [] { return Application::version(); })
        .StaticProperty("platform", &Application::platform)
        .StaticProperty("isDebugBuild", &Application::isDebugBuild)
        .StaticProperty("targetFrameRate", &Application::targetFrameRate,
                        &Application::set_targetFrameRate)
        .StaticProperty("isPaused", &Application::isPaused)
        .StaticProperty("isFocused", &Application::isFocused)
        .StaticProperty("internetReachability", &Application::internetReachability)
        .StaticMethod("AddPauseHandler", &Application::AddPauseHandler)
        .StaticMethod("AddFocusHandler", &Application::AddFocusHandler)
        .StaticMethod("RemoveHandler", &Application::RemoveHandler);
}

}  // namespace velmor
