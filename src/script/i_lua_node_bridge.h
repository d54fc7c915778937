#pragma once

#include "platform/lua/lua_table_bridge.h"
#include "script/i_lua_node.h"

namespace velmor {

// ILuaNode over a Lua table: each operation calls the table's function of the
// same name with the table as self ("no such function <name>" when it has none).
class ILuaNodeBridge : public LuaTableBridge, public virtual ILuaNode {
  public:
    using LuaTableBridge::LuaTableBridge;

    void awake() override { CallMethod("awake"); }
    void start() override { CallMethod("start"); }
    void update() override { CallMethod("update"); }
    void ondestroy() override { CallMethod("ondestroy"); }
};

}  // namespace velmor
