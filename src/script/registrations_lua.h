#pragma once

namespace velmor {

class LuaEnv;

// The registrations of the script folder, each in <class>_lua.cpp beside its
// class. Platform classes are registered here too (the platform folders stay
// free of the Lua bridge's users), and so is SDKSystem (the SDK folder has no
// Lua target). Bases before the classes derived from them, and Transform before the
// classes whose `transform` it is.
void RegisterObject(LuaEnv& env);
void RegisterTransform(LuaEnv& env);
void RegisterComponent(LuaEnv& env);
void RegisterSceneObject(LuaEnv& env);
void RegisterLog(LuaEnv& env);
void RegisterApplication(LuaEnv& env);
void RegisterTime(LuaEnv& env);
void RegisterSettingsStore(LuaEnv& env);
void RegisterSDKSystem(LuaEnv& env);

void RegisterLuaInstance(LuaEnv& env);
void RegisterReadLuaHelper(LuaEnv& env);
void RegisterILuaNodeBridge(LuaEnv& env);
void RegisterIGameWindowNodeBridge(LuaEnv& env);
void RegisterLuaScript(LuaEnv& env);
void RegisterGameWindow(LuaEnv& env);
void RegisterGameLoader(LuaEnv& env);

}  // namespace velmor
