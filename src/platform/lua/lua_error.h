#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/handled_errors.h"

namespace velmor {

// A Lua error seen from C++: the Lua message, and the traceback at the point
// where it was raised (empty for compile errors).
class LuaError : public std::runtime_error, public TracedError {
  public:
    explicit LuaError(const std::string& message, std::string traceback = {})
        : std::runtime_error(message), traceback_(std::move(traceback)) {}

    const std::string& traceback() const override { return traceback_; }

  private:
    std::string traceback_;
};

}  // namespace velmor
