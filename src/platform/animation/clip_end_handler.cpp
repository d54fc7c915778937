/*
 * Passes clip names to a handler in list order, so that one failing call does not cut off the
 * rest.
 */
#include "platform/animation/clip_end_handler.h"

#include <exception>

#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"

namespace velmor {

void RaiseClipEnds(const ClipEndHandler& handler, const std::vector<std::string>& clips) {
    // Calling an empty std::function throws, so without this test each clip would log a failure.
    if (!handler)
        return;
    for (const std::string& clip : clips) {
        try {
            handler(clip);
        } catch (const std::exception& e) {
            LogFailure(std::string("an animation end handler failed: ") + e.what(), e);
        }
    }
}

}  // namespace velmor
