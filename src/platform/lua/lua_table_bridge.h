#pragma once

#include <lua.hpp>

#include <string>
#include <type_traits>

#include "platform/lua/class_info.h"
#include "platform/lua/lua_error.h"
#include "platform/lua/lua_ref.h"

namespace velmor {

// Base of the classes that implement a host interface over a Lua table, each
// operation calling the table's function of the same name. Register one with
//   env.Interface<INode>([](LuaTable t) { return std::make_shared<NodeBridge>(std::move(t)); });
// and a table passed where a std::shared_ptr<INode> is expected becomes a NodeBridge.
class LuaTableBridge : public lua_detail::BridgeBase {
  public:
    explicit LuaTableBridge(LuaTable table) : table_(std::move(table)) {}

    const LuaTable& table() const { return table_; }
    void PushTable(lua_State* L) const override { table_.Push(L); }

  protected:
    // Reads the table's field `name` (honouring metatables; an error there is
    // an error of this call), raises "no such function <name>" when it is not
    // a function, and calls it with the table as self. The stack is restored.
    template <class R = void, class... A>
    R CallMethod(const char* name, const A&... args) const {
        lua_State* L = table_.state();
        lua_detail::StackRestore restore(L);
        if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + 4))
            throw LuaError("Lua stack overflow");
        lua_pushcfunction(L, &lua_detail::MessageHandler);
        int msgh = lua_gettop(L);
        table_.PushField(L, name);
        if (lua_type(L, -1) != LUA_TFUNCTION)
            throw LuaError(std::string("no such function ") + name);
        table_.Push(L);
        (velmor::Push(L, args), ...);
        int status =
            lua_pcall(L, 1 + static_cast<int>(sizeof...(A)), std::is_void_v<R> ? 0 : 1, msgh);
        if (status != LUA_OK)
            lua_detail::ThrowError(L, status);
        if constexpr (!std::is_void_v<R>)
            return lua_detail::ResultAs<R>(L, -1, name);
    }

  private:
    LuaTable table_;
};

}  // namespace velmor
