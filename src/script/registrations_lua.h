#pragma once

namespace velmor {

class LuaEnv;

// The registrations of the script folder, each in <class>_lua.cpp beside its
// class. The platform classes that scripts reach are registered here too: the
// platform folders stay below the Lua bridge's users. SDKSystem and the channel
// SDK are registered in src/sdk (sdk/sdk_system_lua.h, sdk/channel_sdk_lua.h).
// Bases before the classes derived from them, and Transform before the classes
// whose `transform` it is. The engine's components and assets come before the tween
// targets, which register only what is missing.
void RegisterObject(LuaEnv& env);
void RegisterTransform(LuaEnv& env);
void RegisterComponent(LuaEnv& env);
void RegisterRoutineHost(LuaEnv& env);
void RegisterSceneObject(LuaEnv& env);

// Value types.
void RegisterVector2(LuaEnv& env);
void RegisterVector3(LuaEnv& env);
void RegisterVector4(LuaEnv& env);
void RegisterIntVector2(LuaEnv& env);
void RegisterIntVector3(LuaEnv& env);
void RegisterQuaternion(LuaEnv& env);
void RegisterColor(LuaEnv& env);
void RegisterRay(LuaEnv& env);
void RegisterBounds(LuaEnv& env);

// Services.
void RegisterCamera(LuaEnv& env);
void RegisterTexture(LuaEnv& env);
void RegisterSprite(LuaEnv& env);
void RegisterTextAsset(LuaEnv& env);
void RegisterShader(LuaEnv& env);
void RegisterPropertyBlock(LuaEnv& env);
void RegisterMaterial(LuaEnv& env);
void RegisterRenderer(LuaEnv& env);
void RegisterSpriteRenderer(LuaEnv& env);
void RegisterMesh(LuaEnv& env);
void RegisterMeshFilter(LuaEnv& env);
void RegisterMeshRenderer(LuaEnv& env);
void RegisterSkinnedMeshRenderer(LuaEnv& env);
void RegisterMeshCollider(LuaEnv& env);
void RegisterResources(LuaEnv& env);
void RegisterWebRequest(LuaEnv& env);
void RegisterLog(LuaEnv& env);
void RegisterApplication(LuaEnv& env);
void RegisterTime(LuaEnv& env);
void RegisterInput(LuaEnv& env);
void RegisterSettingsStore(LuaEnv& env);
void RegisterAudioClip(LuaEnv& env);
void RegisterAudioSource(LuaEnv& env);
void RegisterAnimationCurve(LuaEnv& env);
void RegisterAnimationClip(LuaEnv& env);
void RegisterAnimation(LuaEnv& env);
void RegisterAnimationStateMachine(LuaEnv& env);
void RegisterAnimator(LuaEnv& env);
void RegisterParticleSystem(LuaEnv& env);
void RegisterAnimationAssets(LuaEnv& env);
void RegisterJson(LuaEnv& env);
void RegisterRandom(LuaEnv& env);
void RegisterWaitSeconds(LuaEnv& env);

// Video players and skeletal animation (after Camera, which the tween targets register).
void RegisterVideoPlayer(LuaEnv& env);
void RegisterFullScreenVideoPlayer(LuaEnv& env);
void RegisterSkeletonAnimation(LuaEnv& env);

// The language library.
void RegisterByte(LuaEnv& env);
void RegisterChar(LuaEnv& env);
void RegisterIntList(LuaEnv& env);
void RegisterConversion(LuaEnv& env);
void RegisterException(LuaEnv& env);
void RegisterFile(LuaEnv& env);
void RegisterDirectory(LuaEnv& env);
void RegisterPath(LuaEnv& env);

void RegisterLuaInstance(LuaEnv& env);
void RegisterReadLuaHelper(LuaEnv& env);
void RegisterILuaNodeBridge(LuaEnv& env);
void RegisterIGameWindowNodeBridge(LuaEnv& env);
void RegisterLuaScript(LuaEnv& env);
void RegisterGameWindow(LuaEnv& env);
void RegisterGameLoader(LuaEnv& env);

}  // namespace velmor
