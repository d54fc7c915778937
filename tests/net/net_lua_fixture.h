#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "support/poll.h"
#include "support/script_surface_fixture.h"

namespace velmor::test {

// A Lua state with the script surface on an engine of its own.
class NetLuaFixture : public ScriptSurfaceFixture {
  protected:
    // Runs frames until the script expression holds.
    void RunUntil(const std::string& condition) {
        ASSERT_TRUE(PollUntil([&] { return Eval<bool>(condition); }, [&] { engine.RunFrame(); }))
            << condition;
    }

    Engine engine;
};

}  // namespace velmor::test
