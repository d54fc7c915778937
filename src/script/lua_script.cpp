#include "script/lua_script.h"

#include <stdexcept>

#include "script/lua_instance.h"
#include "script/read_lua_helper.h"

namespace velmor {

namespace {

constexpr const char* kRegistry = "LuaScripts";
constexpr const char* kHotfixPrefix = "__hotfix";

LuaEnv& SharedEnv(const std::string& luaPath) {
    if (!LuaInstance::luaEnv)
        throw std::runtime_error("LuaScript " + luaPath +
                                 " cannot start before the script instance has a Lua state");
    return *LuaInstance::luaEnv;
}

LuaTable Registry(LuaEnv& env, const std::string& luaPath) {
    auto registry = env.Globals().Get<LuaTable>(kRegistry);
    if (!registry)
        throw std::runtime_error("LuaScript " + luaPath +
                                 " cannot start before the script instance made LuaScripts");
    return registry;
}

}  // namespace

void LuaScript::Awake() {
    LuaEnv& env = SharedEnv(luaPath);
    scriptEnv = env.NewTable();
    LuaTable meta = env.NewTable();
    meta.Set("__index", env.Globals());
    scriptEnv.SetMetatable(meta);
    meta.Dispose();
    scriptEnv.Set("self", this);
    RunModule();
    Register();
    if (iLuaNode)
        iLuaNode->awake();
}

void LuaScript::RunModule() {
    std::optional<std::string> text = ReadLuaHelper::GetStrFromFile(luaPath);
    if (!text)
        throw std::runtime_error("script " + luaPath + " has no text to run");
    auto results = SharedEnv(luaPath).DoString(*text, luaPath, scriptEnv);
    if (results.empty())
        throw std::runtime_error("script " + luaPath + " returned no value");
    if (results.front().type() == LUA_TTABLE)
        luaTarget = LuaTable(results.front());
}

// A hotfix registered for the module may patch the node before anyone sees it.
void LuaScript::Register() {
    LuaTable registry = Registry(SharedEnv(luaPath), luaPath);
    registry.Set(luaPath, luaTarget);
    if (auto hotfix = registry.Get<LuaFunction>(kHotfixPrefix + luaPath))
        hotfix.Call(luaTarget);
    if (!luaTarget)
        throw std::runtime_error("script " + luaPath + " returned no table");
    luaTarget.Set("ILuaNode", luaTarget);
    iLuaNode = luaTarget.Get<std::shared_ptr<ILuaNode>>("ILuaNode");
}

void LuaScript::Start() {
    if (iLuaNode)
        iLuaNode->start();
}

void LuaScript::Update() {
    if (iLuaNode)
        iLuaNode->update();
}

// The registry entry and the references go whatever the node's ondestroy does.
void LuaScript::OnDestroy() {
    struct ReleaseAtEnd {
        LuaScript& script;
        ~ReleaseAtEnd() {
            script.luaTarget.Dispose();
            script.scriptEnv.Dispose();
        }
    } releaseAtEnd{*this};
    try {
        if (iLuaNode)
            iLuaNode->ondestroy();
    } catch (const std::exception& e) {
        LogMomentFailure(*this, "OnDestroy", e);
    }
    if (LuaInstance::luaEnv)
        if (auto registry = LuaInstance::luaEnv->Globals().Get<LuaTable>(kRegistry))
            registry.Set(luaPath, std::string());
}

}  // namespace velmor
