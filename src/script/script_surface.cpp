/*
 * Runs the registration functions of the script classes one after another on the same LuaEnv, so
 * the order of the calls is the order in which classes become known to it.
 */
#include "script/script_surface.h"

#include "net/game_client_lua.h"
#include "net/http_proxy_lua.h"
#include "net/image_downloader_lua.h"
#include "net/video_loader_lua.h"
#include "presentation/game_random_lua.h"
#include "script/registrations_lua.h"

namespace velmor {

// What scripts can reach, bases first.
void RegisterScriptSurface(LuaEnv& env) {
    // SceneObject is bound with Object as its base, so Object goes first. A class added to this
    // list belongs after the base it names.
    RegisterObject(env);
    RegisterComponent(env);
    RegisterSceneObject(env);
    RegisterLog(env);
    RegisterApplication(env);
    RegisterTime(env);
    RegisterSettingsStore(env);
    RegisterSDKSystem(env);

    RegisterLuaInstance(env);
    RegisterReadLuaHelper(env);
    RegisterILuaNodeBridge(env);
    RegisterIGameWindowNodeBridge(env);
    RegisterLuaScript(env);
    RegisterGameWindow(env);
    RegisterGameLoader(env);

    RegisterGameClient(env);
    RegisterHttpProxy(env);
    RegisterImageDownloader(env);
    RegisterVideoLoader(env);

    RegisterGameRandom(env);
}

}  // namespace velmor
