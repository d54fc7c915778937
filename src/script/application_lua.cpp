/*
 * Gives Lua scripts access to the running application as a whole. Everything on the class is
 * static, so scripts call it without an object: they read folders and identity, set the frame
 * rate, and ask about platform, network, pause and focus. Changes of pause and focus can also be
 * followed through handlers, which are removed by the id given when they were added.
 */
#include "platform/engine/application.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterApplication(LuaEnv& env) {
    env.Enum<RuntimePlatform>("RuntimePlatform")
        .Doc("What the game runs on.")
        .Value("DevelopmentEditor", RuntimePlatform::DevelopmentEditor)
        .Doc("The development platform, which also accepts plain-text scripts.")
        .Value("Desktop", RuntimePlatform::Desktop)
        .Value("Android", RuntimePlatform::Android)
        .Value("Ios", RuntimePlatform::Ios);
    // Reachability describes the device's connection, not whether a particular server answers, so
    // a script still has to handle requests that fail.
    env.Enum<NetworkReachability>("NetworkReachability")
        .Doc("Whether the network can be reached, as the operating system reports it.")
        .Value("NotReachable", NetworkReachability::NotReachable)
        .Value("ViaCarrierDataNetwork", NetworkReachability::ViaCarrierDataNetwork)
        .Doc("Through a phone's mobile data; never reported on a desktop.")
        .Value("ViaLocalAreaNetwork", NetworkReachability::ViaLocalAreaNetwork)
        .Doc("Through a local network connection.");
    // The path and identity getters are wrapped in lambdas, whose deduced return type is a value,
    // so the binding receives a copy even where a getter returns a reference. Of the properties
    // only targetFrameRate has a setter; at its first value of 30 a frame has about 33
    // milliseconds. Quit takes effect at the end of the frame, so the script code after the call
    // still runs. Keep the id from AddPauseHandler or AddFocusHandler, because RemoveHandler
    // serves both kinds and finds the handler by nothing else.
    env.Class<Application>("Application")
        .Doc("The running application: its folders, identity, frame rate, pause and focus.")
        .StaticMethod("Quit", &Application::Quit, Defaults(0))
        .Doc("Ends the game at the end of the current frame with the exit status (0 unless told).")
        .StaticMethod("OpenURL", &Application::OpenURL)
        .Doc("Logs the address and opens it in the system's web browser.")
        .StaticProperty("persistentDataPath", [] { return Application::persistentDataPath(); })
        .Doc("The folder where the game keeps what it writes, kept between runs.")
        .StaticProperty("streamingAssetsPath", [] { return Application::streamingAssetsPath(); })
        .Doc("The folder of the files packaged with the game (version, manifest, scripts).")
        .StaticProperty("dataPath", [] { return Application::dataPath(); })
        .Doc("The application's data folder.")
        .StaticProperty("resourcesPath", [] { return Application::resourcesPath(); })
        .Doc("The folder of the shell's own resources (UI packages, pictures).")
        .StaticProperty("identifier", [] { return Application::identifier(); })
        .Doc("The application's identifier, \"com.velmor.game\" unless set at start.")
        .StaticProperty("version", [] { return Application::version(); })
        .Doc("The application's version, \"1.0.0\" unless set at start.")
        .StaticProperty("platform", &Application::platform)
        .Doc("What the game runs on (a RuntimePlatform).")
        .StaticProperty("isDebugBuild", &Application::isDebugBuild)
        .Doc("Whether this is a debug build of the game.")
        .StaticProperty("targetFrameRate", &Application::targetFrameRate,
                        &Application::set_targetFrameRate)
        .Doc("Frames a second the game aims at (30 at first); 0 or less runs as fast as it can.")
        .StaticProperty("isPaused", &Application::isPaused)
        .Doc("Whether the application is in the background.")
        .StaticProperty("isFocused", &Application::isFocused)
        .Doc("Whether the application has the input focus.")
        .StaticProperty("internetReachability", &Application::internetReachability)
        .Doc("How the network can be reached now (a NetworkReachability).")
        .StaticMethod("AddPauseHandler", &Application::AddPauseHandler)
        .Doc("Calls the function with true on pause (background), false on resume; gives its id.")
        .StaticMethod("AddFocusHandler", &Application::AddFocusHandler)
        .Doc("Calls the function with true on gaining the focus, false on losing it; gives its id.")
        .StaticMethod("RemoveHandler", &Application::RemoveHandler)
        .Doc("Removes the pause or focus handler of that id.");
}

}  // namespace velmor
