#pragma once

#include "script/i_game_window_node.h"
#include "script/i_lua_node_bridge.h"

namespace velmor {

// IGameWindowNode (and so ILuaNode) over a Lua table.
class IGameWindowNodeBridge : public ILuaNodeBridge, public IGameWindowNode {
  public:
    using ILuaNodeBridge::ILuaNodeBridge;

    void onInitOfWindow() override { CallMethod("onInitOfWindow"); }
    void doShowAnimationOfWindow() override { CallMethod("doShowAnimationOfWindow"); }
    void hide() override { CallMethod("hide"); }
};

}  // namespace velmor
