#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/lua/lua_env.h"
#include "platform/lua/lua_ref.h"
#include "platform/ui/ui_panel.h"
#include "sdk/sdk_system.h"

namespace velmor {

class SceneObject;

// Hosts the game's main script: builds its environment from the start-up
// values the boot controller sets before activating the object, installs the
// module loader, runs the script and drives its hooks from the frame loop.
// One instance lives at a time; the boot controller creates it inactive,
// configures it and activates it.
class LuaInstance : public Component {
  public:
    // Adds the boot controller to a fresh inactive scene object; set by the app.
    using BootControllerFactory = std::function<void(SceneObject&)>;

    static constexpr double GCInterval = 1.0;
    // The one Lua state, shared with every script component; cleared when the instance goes.
    static std::shared_ptr<LuaEnv> luaEnv;
    // Game time of the last maintenance tick; kept across instances of one engine.
    static double lastGCTime;

    static void SetBootControllerFactory(BootControllerFactory factory);

    std::string luaScript;
    std::string serverListUrl;
    std::string noticeUrl;
    std::string version;
    bool isHexie = false;
    std::string platformId;
    std::string originalVersion;
    std::string serverGroup;
    SDKSystem sdkSystem = SDKSystem::CUSTOM;
    bool isRelease = false;
    std::string luaHotfix;
    std::function<void()> onLoginAssetsLoaded;
    UiFitMode fitScreen = UiFitMode::None;
    int designWidth = 0;
    int designHeight = 0;

    // Calls the script function of that name (globals included) with param; nothing if absent.
    void CallFunc(const std::string& func, const std::string& param);
    void GCLua();
    // Fires onLoginAssetsLoaded once.
    void DoLoginOver();
    // Tears the game down and starts the boot controller again on a new object.
    void BackToVersionCheck();
    // Why start-up failed (the first line of its error: the main script did not load or
    // run, a hook is not a function, "awake" raised), or empty.
    const std::string& startFailure() const { return startFailure_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    LuaEnv& Env() const;
    void BuildEnvironment();
    void StoreVariables();
    void RunMainScript();
    void BindHooks();
    void MaintenanceTick();
    void ReleaseScript();

    LuaFunction luaStart;
    LuaFunction luaUpdate;
    LuaFunction luaOnDestroy;
    LuaFunction luaPause;
    LuaFunction luaEscape;
    LuaFunction luaContinue;
    bool isPaused = false;
    LuaTable scriptEnv;
    std::string startFailure_;
};

}  // namespace velmor
