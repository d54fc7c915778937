#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/engine/traced_error.h"

namespace velmor {

// An error the engine caught, logged and went on after: a script's hook or callback that
// raised, a component or service that threw.
struct HandledError {
    std::string where;  // "LuaInstance.Update", "A timer callback", ...
    std::string message;
    // The script's traceback for a script error; empty for a host exception.
    std::string traceback;
    bool scriptError = false;
};

// Where caught errors are told to whoever listens (the crash reporter). The catching code
// logs as before and then calls Report; listeners run on the catching thread, in the order
// they were added, and what they throw is dropped with a line to stderr, never passed on.
class HandledErrors {
  public:
    using Listener = std::function<void(const HandledError&)>;

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void Report(std::string where, const std::exception& error);
};

}  // namespace velmor
