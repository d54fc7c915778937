#include "platform/lua/lua_bindings.h"
#include "script/game_window.h"
#include "script/registrations_lua.h"

namespace velmor {

// The window operations through which a node finishes the show and carries out the hide.
void RegisterGameWindow(LuaEnv& env) {
    env.Class<GameWindow>("GameWindow")
        .Base<Object>()
        .Constructor([](std::shared_ptr<IGameWindowNode> node) {
            return std::make_shared<GameWindow>(std::move(node));
        })
        .Field("gameWindowNode", &GameWindow::gameWindowNode)
        .Method("Show", &GameWindow::Show)
        .Method("Hide", &GameWindow::Hide)
        .Method("HideImmediately", &GameWindow::HideImmediately)
        .Method("CompleteShow", &GameWindow::CompleteShow)
        .Property("isShowing", &GameWindow::isShowing)
        .Property("isShowCompleted", &GameWindow::isShowCompleted);
}

}  // namespace velmor
