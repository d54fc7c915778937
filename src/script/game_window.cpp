/*
 * Forwards a window's init, show and hide steps to its script node.
 */
#include "script/game_window.h"

#include <stdexcept>

namespace velmor {

IGameWindowNode& GameWindow::Node() const {
    // The node is a public field that can be reset, so it is tested on each use.
    if (!gameWindowNode)
        throw std::runtime_error("GameWindow has no gameWindowNode");
    return *gameWindowNode;
}

void GameWindow::OnInit() {
    Node().onInitOfWindow();
}

void GameWindow::DoShowAnimation() {
    Node().doShowAnimationOfWindow();
}

void GameWindow::DoHideAnimation() {
    Node().hide();
}

}  // namespace velmor
