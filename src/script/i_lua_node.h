#pragma once

namespace velmor {

// The lifecycle a script-backed component forwards to its node.
class ILuaNode {
  public:
    virtual ~ILuaNode() = default;
    virtual void awake() = 0;
    virtual void start() = 0;
    virtual void update() = 0;
    virtual void ondestroy() = 0;
};

}  // namespace velmor
