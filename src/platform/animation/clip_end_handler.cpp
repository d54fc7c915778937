#include "platform/animation/clip_end_handler.h"

#include <exception>

#include "platform/engine/log.h"

namespace velmor {

void RaiseClipEnds(const ClipEndHandler& handler, const std::vector<std::string>& clips) {
    if (!handler)
        return;
    for (const std::string& clip : clips) {
        try {
            handler(clip);
        } catch (const std::exception& e) {
            Log::Error(std::string("an animation end handler failed: ") + e.what());
        }
    }
}

}  // namespace velmor
