#pragma once

namespace velmor {

class LuaEnv;

// CustomAnalysisProxy for the scripts, through CustomAnalysisProxy.Instance, with
// the event names as class fields. A nil event name is sent as "". Expects
// Component (and, for names of families, SDKSystem) to be registered first.
void RegisterCustomAnalysisProxy(LuaEnv& env);

}  // namespace velmor
