#pragma once

namespace velmor {

class LuaEnv;

// The shop activity sheet for scripts: ActiveShop, read from a text or a content file, and
// its rows, ActiveShopData.
void RegisterActiveShop(LuaEnv& env);

}  // namespace velmor
