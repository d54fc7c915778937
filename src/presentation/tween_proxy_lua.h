#pragma once

namespace velmor {

class LuaEnv;

// TweenProxy for the scripts: a static class without a constructor whose 47
// names each route by argument count and types to the fitting starter, with the
// starters' defaults for trailing arguments left out. The classes of its
// arguments and results come from RegisterTweenTargets and RegisterTween.
void RegisterTweenProxy(LuaEnv& env);

}  // namespace velmor
