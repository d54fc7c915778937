#pragma once

namespace velmor {

class LuaEnv;

// ImageDownloader for the scripts, with its records ImageDownloader.LoadTask and
// ImageDownloader.OverTask; its collections are host objects.
void RegisterImageDownloader(LuaEnv& env);

}  // namespace velmor
