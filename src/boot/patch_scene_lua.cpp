#include "boot/patch_scene_lua.h"

#include "boot/patch_scene.h"
#include "boot/records/game_hotfix_config.h"
#include "platform/lua/lua_bindings.h"
#include "script/lua_instance.h"

namespace velmor {

namespace {

LuaInstance* RunningInstance() {
    return PatchScene::main.get();
}

}  // namespace

void RegisterPatchScene(LuaEnv& env) {
    env.Class<PatchScene>("PatchScene")
        .Base<Component>()
        .StaticProperty("main", &RunningInstance)
        .StaticMethod("Log", &PatchScene::Log)
        .StaticMethod("FormatPath", &PatchScene::FormatPath)
        .StaticMethod("CalculateMD5Hash", &PatchScene::CalculateMD5Hash)
        .StaticMethod("getDescStrOfSize", &PatchScene::getDescStrOfSize)
        .Field("dic", &PatchScene::dic)
        .Field("showLoadingBar", &PatchScene::showLoadingBar);
}

void RegisterGameHotfixConfig(LuaEnv& env) {
    env.Class<GameHotfixConfig>("GameHotfixConfig")
        .Constructor<>()
        .Field("CSharpHotfix", &GameHotfixConfig::CSharpHotfix)
        .Field("LuaHotfix", &GameHotfixConfig::LuaHotfix);
}

}  // namespace velmor
