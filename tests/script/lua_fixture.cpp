/*
 * Prepares a Lua state with the script surface and an empty calls list, then starts LuaInstance
 * objects on it. HandOver writes Main and passes on to StartInstance, which fills in the component
 * before activating its object. The fixture keeps its own reference to the state, so tests can
 * inspect it after an instance is gone.
 */
#include "lua_fixture.h"

#include "app/script_surface.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"

namespace velmor::test {

LuaTest::LuaTest() {
    RegisterScriptSurface(*env);
    Run("calls = {}");
}

// The scene goes first: ondestroy hooks still run in the open state.
LuaTest::~LuaTest() {
    engine.scene().DestroyAll();
    LuaInstance::luaEnv.reset();
    env->Close();
}

std::shared_ptr<LuaInstance> LuaTest::HandOver(const std::string& mainSource) {
    WriteScript("Main.lua.txt", mainSource);
    return StartInstance();
}

// As the boot controller's hand-over does it.
std::shared_ptr<LuaInstance> LuaTest::StartInstance(const std::string& luaScript) {
    auto object = SceneObject::Create("LuaObject");
    // Activation runs Awake, which reads the fields below, so the object stays inactive until they
    // are set.
    object->SetActive(false);
    auto instance = object->AddComponent<LuaInstance>();
    // Destroying an instance clears this static, so it is set again at each hand-over.
    LuaInstance::luaEnv = env;
    instance->fitScreen = UiFitMode::FitWidthAndCentre;
    instance->designHeight = 1334;
    instance->designWidth = 750;
    instance->luaScript = luaScript;
    instance->isHexie = true;
    instance->originalVersion = "1.0.0";
    instance->serverGroup = "group-7";
    instance->serverListUrl = "http://127.0.0.1:9/servers";
    instance->noticeUrl = "http://127.0.0.1:9/notice";
    instance->luaHotfix = "return 42";
    instance->version = "1.0.3";
    instance->platformId = "10001";
    instance->sdkSystem = SDKSystem::QUICK;
    instance->isRelease = true;
    // The login test counts log entries equal to this exact text.
    instance->onLoginAssetsLoaded = [] { Log::Info("patch scene destoryed `"); };
    object->SetActive(true);
    return instance;
}

void LuaTest::Run(const std::string& code) {
    env->DoString(code, "test");
}

std::string LuaTest::Calls() {
    return Eval<std::string>("table.concat(calls, ' ')");
}

}  // namespace velmor::test
