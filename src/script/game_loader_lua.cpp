#include "platform/lua/lua_bindings.h"
#include "platform/ui/ui_loader.h"
#include "script/game_loader.h"
#include "script/registrations_lua.h"

namespace velmor {

// A toolkit loader (RegisterUiToolkit comes first): scripts set its url like any loader's.
void RegisterGameLoader(LuaEnv& env) {
    env.Class<GameLoader>("GameLoader")
        .Doc("The game's UI loader: external pictures of url x come from bundle Assets.GameRes.x.")
        .Base<UiLoader>()
        .Constructor<>()
        .Doc("A new loader without a url.");
}

}  // namespace velmor
