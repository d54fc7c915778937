#pragma once

#include <memory>

#include "platform/ui/ui_window.h"
#include "script/i_game_window_node.h"

namespace velmor {

// A UI window whose init, show and hide steps belong to a script node. The
// node finishes the show and carries out the hide itself, through the
// window's own operations.
class GameWindow : public UiWindow {
  public:
    explicit GameWindow(std::shared_ptr<IGameWindowNode> gameWindowNode)
        : gameWindowNode(std::move(gameWindowNode)) {}

    std::shared_ptr<IGameWindowNode> gameWindowNode;

  protected:
    void OnInit() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;

  private:
    IGameWindowNode& Node() const;
};

}  // namespace velmor
