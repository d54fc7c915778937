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
        .Doc("The boot controller: shows the patch screen, updates content and starts the game.")
        .Base<Component>()
        .StaticProperty("main", &RunningInstance, &SetRunningInstance)
        .Doc("The script instance that runs the game; a script may name another, or nil.")
        .StaticProperty("current", &LiveController)
        .Doc("The boot controller at work, or nil between boots.")
        .StaticMethod("Log", &PatchScene::Log)
        .Doc("A reporting hook for progress markers (event, sub-event, data); it does nothing.")
        .StaticMethod("FormatPath", &PatchScene::FormatPath)
        .Doc("The path with backslashes turned into slashes and each doubled slash made single.")
        .StaticMethod("CalculateMD5Hash", &PatchScene::CalculateMD5Hash)
        .Doc("The MD5 digest of a text (non-ASCII as \"?\") as 32 upper-case hex digits.")
        .StaticMethod("getDescStrOfSize", &PatchScene::getDescStrOfSize)
        .Doc("A byte count as text in KB or MB, rounded up to hundredths, such as \"1.5KB\".")
        .Method("progress", &StartProgress)
        .Doc("Starts the final loading phase on the patch screen; answers the routine's number.")
        .Field("dic", &PatchScene::dic)
        .Doc("The download milestones already reported, by marker.")
        .Field("showLoadingBar", &PatchScene::showLoadingBar)
        .Doc("Whether the download shows its bar; without it, the label also shows the rate.");
}

void RegisterGameHotfixConfig(LuaEnv& env) {
    env.Class<GameHotfixConfig>("GameHotfixConfig")
        .Doc("The hot-fix server's answer: code run before the version check, a text for scripts.")
        .Constructor<>()
        .Doc("An empty answer.")
        .Field("CSharpHotfix", &GameHotfixConfig::CSharpHotfix)
        .Doc("Enciphered script code that the shell runs before the version check; empty for none.")
        .Field("LuaHotfix", &GameHotfixConfig::LuaHotfix)
        .Doc("A text handed unchanged to the game's scripts as luaHotfix.");
}

}  // namespace velmor
