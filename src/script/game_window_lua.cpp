#include "platform/lua/lua_bindings.h"
#include "script/game_window.h"
#include "script/registrations_lua.h"

namespace velmor {

// A GameWindow is a toolkit window (RegisterUiToolkit comes first): its own operations,
// through which a node finishes the show and carries out the hide, come with UiWindow.
void RegisterGameWindow(LuaEnv& env) {
    env.Class<GameWindow>("GameWindow")
        .Base<UiWindow>()
        .Constructor([](std::shared_ptr<IGameWindowNode> node) {
            return std::make_shared<GameWindow>(std::move(node));
        })
        .Field("gameWindowNode", &GameWindow::gameWindowNode);
}

}  // namespace velmor
