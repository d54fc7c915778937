/*
 * Puts the host classes that scripts may use into one Lua environment, by a fixed series of
 * registration calls on it. Shell's constructor hands the function to LuaEnv as the state
 * initializer, so it has to be complete by itself and keeps nothing between calls. The order
 * matters: base classes precede the classes built on them, and the platform libraries close the
 * list.
 */
#include "app/script_surface.h"

#include "boot/patch_scene_lua.h"
#include "crypto/lua/crypto_lua.h"
#include "devtools/log_writer_lua.h"
#include "net/game_client_lua.h"
#include "net/http_proxy_lua.h"
#include "net/image_downloader_lua.h"
#include "net/video_loader_lua.h"
#include "presentation/game_camera_lua.h"
#include "presentation/game_random_lua.h"
#include "presentation/scene_switcher_lua.h"
#include "presentation/tween_lua.h"
#include "presentation/tween_proxy_lua.h"
#include "presentation/tween_targets_lua.h"
#include "script/active_shop_lua.h"
#include "script/libraries_lua.h"
#include "script/registrations_lua.h"
#include "script/ui_toolkit_lua.h"
#include "sdk/apps_flyer_proxy_lua.h"
#include "sdk/channel_sdk_lua.h"
#include "sdk/custom_analysis_proxy_lua.h"
#include "sdk/quick_sdk_proxy_lua.h"
#include "sdk/sdk_system_lua.h"
#include "sdk/umeng_proxy_lua.h"

namespace velmor {

// What scripts can reach, bases first.
void RegisterScriptSurface(LuaEnv& env) {
    // A class added to this list goes below its base class, and above the platform libraries if
    // they use it too.
    RegisterObject(env);
    RegisterTransform(env);
    RegisterComponent(env);
    RegisterRoutineHost(env);
    RegisterSceneObject(env);
    RegisterVector2(env);
    RegisterVector3(env);
    RegisterVector4(env);
    RegisterIntVector2(env);
    RegisterIntVector3(env);
    RegisterQuaternion(env);
    RegisterColor(env);
    RegisterRay(env);
    RegisterBounds(env);
    RegisterAudioClip(env);
    RegisterAudioSource(env);
    RegisterAnimationCurve(env);
    RegisterAnimationClip(env);
    RegisterAnimation(env);
    RegisterAnimationStateMachine(env);
    RegisterAnimator(env);
    RegisterParticleSystem(env);
    RegisterAnimationAssets(env);
    RegisterCamera(env);
    RegisterTexture(env);
    RegisterSprite(env);
    // Has to stay ahead of the platform libraries at the end, which use this class as well; the
    // fuller registration must come first.
    RegisterTextAsset(env);
    RegisterShader(env);
    RegisterPropertyBlock(env);
    RegisterMaterial(env);
    RegisterRenderer(env);
    RegisterSpriteRenderer(env);
    RegisterMesh(env);
    RegisterMeshFilter(env);
    RegisterMeshRenderer(env);
    RegisterSkinnedMeshRenderer(env);
    RegisterMeshCollider(env);
    RegisterResources(env);
    RegisterWebRequest(env);
    RegisterTweenTargets(env);
    RegisterTween(env);
    RegisterTweenProxy(env);
    RegisterLog(env);
    RegisterApplication(env);
    RegisterTime(env);
    RegisterInput(env);
    RegisterSettingsStore(env);
    RegisterJson(env);
    RegisterRandom(env);
    RegisterWaitSeconds(env);
    RegisterSDKSystem(env);

    RegisterByte(env);
    RegisterChar(env);
    RegisterIntList(env);
    RegisterConversion(env);
    RegisterException(env);
    RegisterFile(env);
    RegisterDirectory(env);
    RegisterPath(env);

    RegisterLuaInstance(env);
    RegisterReadLuaHelper(env);
    RegisterILuaNodeBridge(env);
    RegisterIGameWindowNodeBridge(env);
    RegisterLuaScript(env);
    // Shell's constructor sets the state initializer and Shell::Boot adds the PatchScene component
    // afterwards, so a state created during the boot already has this class.
    RegisterPatchScene(env);
    RegisterGameHotfixConfig(env);

    RegisterGameClient(env);
    RegisterHttpProxy(env);
    RegisterImageDownloader(env);
    RegisterVideoLoader(env);

    RegisterChannelSdk(env);
    RegisterQuickSdkProxy(env);
    RegisterUmengProxy(env);
    RegisterAppsFlyerProxy(env);
    RegisterCustomAnalysisProxy(env);

    RegisterGameRandom(env);
    RegisterSceneSwitcher(env);

    RegisterVideoPlayer(env);
    RegisterFullScreenVideoPlayer(env);
    RegisterSkeletonAnimation(env);
    RegisterUiToolkit(env);
    RegisterGameWindow(env);
    RegisterGameLoader(env);
    // The pass phrase of this class and the keys of RSAHelper are set by Shell::ReadSecrets, which
    // runs before the initializer is installed.
    RegisterEncryptionCreator(env);
    RegisterRSAHelper(env);
    RegisterGameCamera(env);
    // Registered whether or not the run asked for a game log; only the LogWriter object in the
    // scene depends on that option.
    RegisterLogWriter(env);
    RegisterActiveShop(env);
    // The platform libraries, last: an engine class they also use (TextAsset) may have been
    // registered more fully above.
    RegisterTimerScheduler(env);
    RegisterAssetBundleManager(env);
    RegisterSoundManager(env);
    RegisterCrashReporter(env);
}

}  // namespace velmor
