#include "platform/lua/lua_bindings.h"
#include "script/game_window.h"
#include "script/registrations_lua.h"

namespace velmor {

// A GameWindow is a toolkit window (RegisterUiToolkit comes first): its own operations,
// through which a node finishes the show and carries out the hide, come with UiWindow.
void RegisterGameWindow(LuaEnv& env) {
    env.Class<GameWindow>("GameWindow")
        .Doc("A UI window whose init, show and hide steps a script node carries out.")
        .Base<UiWindow>()
        .Constructor([](std::shared_ptr<IGameWindowNode> node) {
            return std::make_shared<GameWindow>(std::move(node));
        })
        .Doc("A window run by the node's onInitOfWindow, doShowAnimationOfWindow and hide.")
        .Field("gameWindowNode", &GameWindow::gameWindowNode)
        .Doc("The node that carries out the window's init, show and hide steps.");
}

}  // namespace velmor
