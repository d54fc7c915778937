/*
 * Logs a failure line and then the error's trace, if there is one.
 */
#include "platform/engine/traced_error.h"

#include "platform/engine/log.h"

namespace velmor {

void LogFailure(std::string_view line, const std::exception& error) {
    Log::Error(line);
    // A cross-cast: TracedError is not a std::exception, so it succeeds only for an object that is
    // both.
    const auto* traced = dynamic_cast<const TracedError*>(&error);
    if (traced && !traced->trace().empty())
        Log::Error(traced->trace());
}

}  // namespace velmor
