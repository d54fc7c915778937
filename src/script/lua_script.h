#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/lua/lua_ref.h"
#include "script/i_lua_node.h"

namespace velmor {

// A scene component backed by a script module: the table the module returns
// is the object's node, registered in the global "LuaScripts" under luaPath,
// and receives the component's awake, start, update and ondestroy. Set
// luaPath before the object is activated; start-up needs the running script
// instance's Lua state.
class LuaScript : public Component {
  public:
    std::string luaPath;
    std::shared_ptr<ILuaNode> iLuaNode;

    // The node table; empty when the module returned none.
    const LuaTable& getLuaTarget() const { return luaTarget; }
    // The same node table seen through another node interface.
    template <class T>
    std::shared_ptr<T> getLuaTargetAs() {
        luaTarget.Set("ILuaNode", luaTarget);
        return luaTarget.Get<std::shared_ptr<T>>("ILuaNode");
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RunModule();
    void Register();

    LuaTable luaTarget;
    LuaTable scriptEnv;
};

}  // namespace velmor
