#include "boot/patch_scene_lua.h"

#include "boot/patch_scene.h"
#include "boot/records/game_hotfix_config.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/lua/lua_bindings.h"
#include "script/lua_instance.h"

namespace velmor {

namespace {

LuaInstance* RunningInstance() {
    return PatchScene::main.get();
}

// A script may hand the game to another instance, or clear it (nil).
void SetRunningInstance(LuaInstance* instance) {
    PatchScene::main =
        instance ? std::static_pointer_cast<LuaInstance>(instance->shared_from_this()) : nullptr;
}

// The boot controller at work: the last one on an active object, or nil between boots.
PatchScene* LiveController() {
    auto controllers = Engine::Current().scene().FindComponents<PatchScene>();
    return controllers.empty() ? nullptr : controllers.back().get();
}

// Starts the final loading phase on the controller and answers the routine's number.
int64_t StartProgress(PatchScene& scene) {
    if (!scene.uiPanel || !scene.uiPanel->ui() || !scene.abManager)
        throw LuaError("PatchScene.progress needs the patch screen, which is not shown yet");
    return scene.StartRoutine(scene.progress());
}

}  // namespace

void RegisterPatchScene(LuaEnv& env) {
    env.Class<PatchScene>("PatchScene")
        .Base<Component>()
        .StaticProperty("main", &RunningInstance, &SetRunningInstance)
        .StaticProperty("current", &LiveController)
        .StaticMethod("Log", &PatchScene::Log)
        .StaticMethod("FormatPath", &PatchScene::FormatPath)
        .StaticMethod("CalculateMD5Hash", &PatchScene::CalculateMD5Hash)
        .StaticMethod("getDescStrOfSize", &PatchScene::getDescStrOfSize)
        .Method("progress", &StartProgress)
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
