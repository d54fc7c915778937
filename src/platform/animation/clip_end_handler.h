#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmor {

// Told the name of a clip each time it reaches its end (see ClipPlayer).
using ClipEndHandler = std::function<void(const std::string& clip)>;

// Calls the handler for each end, in order; a handler that throws is logged ("an animation
// end handler failed: WHAT") and the others still run.
void RaiseClipEnds(const ClipEndHandler& handler, const std::vector<std::string>& clips);

}  // namespace velmor
