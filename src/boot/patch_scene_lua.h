#pragma once

namespace velmor {

class LuaEnv;

// PatchScene (the running script instance, the reporting hook, path and size
// helpers, the download display's switches) and the hot-fix record for scripts.
void RegisterPatchScene(LuaEnv& env);
void RegisterGameHotfixConfig(LuaEnv& env);

}  // namespace velmor
