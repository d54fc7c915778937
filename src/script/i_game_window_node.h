#pragma once

#include "script/i_lua_node.h"

namespace velmor {

// A node that also carries a window's init, show-animation and hide-animation steps.
class IGameWindowNode : public virtual ILuaNode {
  public:
    virtual void onInitOfWindow() = 0;
    virtual void doShowAnimationOfWindow() = 0;
    virtual void hide() = 0;
};

}  // namespace velmor
