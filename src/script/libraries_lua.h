#pragma once

namespace velmor {

class LuaEnv;

// The platform libraries that scripts reach, each registered in <class>_lua.cpp here:
// the timer scheduler, the asset-bundle manager, the sound manager and the crash reporter
// (docs/script-reference.md).
void RegisterTimerScheduler(LuaEnv& env);
void RegisterAssetBundleManager(LuaEnv& env);
void RegisterSoundManager(LuaEnv& env);
void RegisterCrashReporter(LuaEnv& env);

}  // namespace velmor
