#include "platform/lua/lua_bindings.h"
#include "platform/ui/ui_loader.h"
#include "script/game_loader.h"
#include "script/registrations_lua.h"

namespace velmor {

// A toolkit loader (RegisterUiToolkit comes first): scripts set its url like any loader's.
void RegisterGameLoader(LuaEnv& env) {
    env.Class<GameLoader>("GameLoader").Base<UiLoader>().Constructor<>();
}

}  // namespace velmor
