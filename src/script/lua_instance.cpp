#include "script/lua_instance.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/engine_slot.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "script/read_lua_helper.h"

namespace velmor {

namespace {

LuaInstance::BootControllerFactory& BootFactory() {
    static LuaInstance::BootControllerFactory factory;
    return factory;
}

// Whether lastGCTime counts the engine's game time yet; the first instance of a
// new engine starts it from 0.
EngineSlot<bool>& GcClockStarted() {
    static EngineSlot<bool> started;
    return started;
}

// The one loader of every state: modules come through ReadLuaHelper and run in
// the global environment.
std::optional<std::string> LoadModule(const std::string& name) {
    return ReadLuaHelper::GetStrFromFile(name);
}

// A state keeps the loader it was given by an earlier instance.
void AddModuleLoader(LuaEnv& env) {
    using Loader = std::optional<std::string> (*)(const std::string&);
    for (const auto& loader : env.loaders())
        if (const Loader* existing = loader.target<Loader>(); existing && *existing == &LoadModule)
            return;
    env.AddLoader(&LoadModule);
}

void CallIfPresent(const LuaFunction& hook) {
    if (hook)
        hook.Call();
}

}  // namespace

std::shared_ptr<LuaEnv> LuaInstance::luaEnv;
double LuaInstance::lastGCTime = 0;

void LuaInstance::SetBootControllerFactory(BootControllerFactory factory) {
    BootFactory() = std::move(factory);
}

LuaEnv& LuaInstance::Env() const {
    if (!luaEnv)
        throw std::runtime_error("LuaInstance has no Lua state (LuaInstance.luaEnv is not set)");
    return *luaEnv;
}

void LuaInstance::Awake() {
    if (bool& started = GcClockStarted().Get(); !started) {
        started = true;
        lastGCTime = 0;
    }
    try {
        BuildEnvironment();
        StoreVariables();
        AddModuleLoader(Env());
        RunMainScript();
        BindHooks();
    } catch (const std::exception& e) {
        std::string_view error = e.what();
        startFailure_ = error.substr(0, error.find('\n'));
        if (startFailure_.empty())
            startFailure_ = "unknown error";
        throw;
    }
}

void LuaInstance::BuildEnvironment() {
    LuaEnv& env = Env();
    scriptEnv = env.NewTable();
    LuaTable meta = env.NewTable();
    meta.Set("__index", env.Globals());
    env.Globals().Set("LuaScripts", env.NewTable());
    scriptEnv.SetMetatable(meta);
    meta.Dispose();
}

// Copies taken now: later changes of the fields show only through "self".
void LuaInstance::StoreVariables() {
    scriptEnv.Set("self", this);
    scriptEnv.Set("serverListUrl", serverListUrl);
    scriptEnv.Set("noticeUrl", noticeUrl);
    scriptEnv.Set("version", version);
    scriptEnv.Set("isHexie", isHexie);
    scriptEnv.Set("platformId", platformId);
    scriptEnv.Set("serverGroup", serverGroup);
    scriptEnv.Set("sdkSystem", sdkSystem);
    scriptEnv.Set("isRelease", isRelease);
    scriptEnv.Set("luaHotfix", luaHotfix);
    scriptEnv.Set("originalVersion", originalVersion);
    scriptEnv.Set("fitScreen", fitScreen);
    scriptEnv.Set("designWidth", designWidth);
    scriptEnv.Set("designHeight", designHeight);
    scriptEnv.Set("isEditor", false);
}

void LuaInstance::RunMainScript() {
    std::optional<std::string> text = ReadLuaHelper::GetStrFromFile(luaScript);
    if (!text)
        throw std::runtime_error("main script " + luaScript + " has no text to run");
    Env().DoString(*text, luaScript, scriptEnv);
}

// Read through the environment, so globals of these names count too.
void LuaInstance::BindHooks() {
    auto awake = scriptEnv.Get<LuaFunction>("awake");
    luaStart = scriptEnv.Get<LuaFunction>("start");
    luaUpdate = scriptEnv.Get<LuaFunction>("update");
    luaOnDestroy = scriptEnv.Get<LuaFunction>("ondestroy");
    luaPause = scriptEnv.Get<LuaFunction>("onPause");
    luaEscape = scriptEnv.Get<LuaFunction>("onEscapeClick");
    luaContinue = scriptEnv.Get<LuaFunction>("onContinue");
    CallIfPresent(awake);
}

void LuaInstance::Start() {
    CallIfPresent(luaStart);
}

void LuaInstance::Update() {
    CallIfPresent(luaUpdate);
    MaintenanceTick();
    if (Input::GetKey(KeyCode::Escape))
        CallIfPresent(luaEscape);
}

void LuaInstance::MaintenanceTick() {
    double now = Time::time();
    if (now - lastGCTime > GCInterval && luaEnv) {
        luaEnv->Tick();
        lastGCTime = now;
    }
}

void LuaInstance::OnApplicationPause(bool paused) {
    isPaused = paused;
    CallIfPresent(isPaused ? luaPause : luaContinue);
}

void LuaInstance::CallFunc(const std::string& func, const std::string& param) {
    auto function = scriptEnv.Get<LuaFunction>(func);
    if (function)
        function.Call(param);
}

void LuaInstance::GCLua() {
    if (luaEnv)
        luaEnv->FullGc();
}

void LuaInstance::DoLoginOver() {
    // Cleared before the call, so the callback runs once even if it calls back here.
    if (auto callback = std::exchange(onLoginAssetsLoaded, nullptr))
        callback();
}

void LuaInstance::BackToVersionCheck() {
    const BootControllerFactory& factory = BootFactory();
    if (!factory)
        throw std::logic_error("no boot controller factory is set for BackToVersionCheck");
    GCLua();
    SceneObject::Destroy(sceneObject());
    auto object = SceneObject::Create();
    object->SetActive(false);
    factory(*object);
    object->SetActive(true);
}

// The instance lets go of the script whatever its ondestroy hook does.
void LuaInstance::OnDestroy() {
    try {
        CallIfPresent(luaOnDestroy);
    } catch (const std::exception& e) {
        LogMomentFailure(*this, "OnDestroy", e);
    }
    ReleaseScript();
}

void LuaInstance::ReleaseScript() {
    scriptEnv.Dispose();
    for (LuaFunction* hook :
         {&luaStart, &luaUpdate, &luaOnDestroy, &luaPause, &luaEscape, &luaContinue})
        hook->Dispose();
    luaEnv.reset();
}

}  // namespace velmor
