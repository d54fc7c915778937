#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace velmor {

// An error that can say where it was raised beyond its message: a script's traceback.
class TracedError {
  public:
    virtual ~TracedError() = default;
    // Empty when the place is not known.
    virtual const std::string& trace() const = 0;
};

// Logs the line as an error; when the error carries a trace, the trace follows as one
// more log event, so the line itself reads as it always did.
void LogFailure(std::string_view line, const std::exception& error);

}  // namespace velmor
