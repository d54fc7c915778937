// The hand-over to the script instance.
#include "boot/patch_scene.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_env.h"
#include "script/lua_instance.h"

namespace velmor {

namespace {

// The same callback object serves every hand-over.
const std::function<void()>& LoginAssetsLoaded() {
    static const std::function<void()> callback = [] {
        EngineLog::Info("patch scene destoryed `");
    };
    return callback;
}

}  // namespace

void PatchScene::LoadObjects() {
    auto object = SceneObject::Create("LuaObject");
    object->SetActive(false);
    auto instance = object->AddComponent<LuaInstance>();
    LuaInstance::luaEnv = luaEnv;
    main = instance;
    handedOver_ = instance;

    instance->fitScreen = fitScreen;
    instance->designHeight = designHeight;
    instance->designWidth = designWidth;
    instance->luaScript = "Main";
    instance->isHexie = isHexie;
    instance->originalVersion = originalVersionStr;
    instance->serverGroup = serverGroup;
    instance->serverListUrl = serverListUrl;
    instance->noticeUrl = noticeUrl;
    instance->luaHotfix = hotfixConfig ? hotfixConfig->LuaHotfix : "";
    instance->version = cacheVersionConfig ? cacheVersionConfig->version : "1.0.0";
    instance->platformId = cacheVersionConfig ? cacheVersionConfig->platformId : "10000";
    instance->sdkSystem = cacheVersionConfig ? cacheVersionConfig->sdkSystem : SDKSystem::CUSTOM;
    instance->isRelease = cacheVersionConfig ? cacheVersionConfig->isRelease : false;
    instance->onLoginAssetsLoaded = LoginAssetsLoaded();

    object->SetActive(true);
}

}  // namespace velmor
