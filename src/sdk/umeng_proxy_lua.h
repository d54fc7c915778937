#pragma once

namespace velmor {

class LuaEnv;

// UmengProxy for the scripts, through UmengProxy.Instance, with the enumerations
// UmengProxy.BonusSource and UmengProxy.PaySource. The dictionary form of
// CustomEvent takes a table of texts (numbers are written as text). Expects
// Component to be registered first.
void RegisterUmengProxy(LuaEnv& env);

}  // namespace velmor
