/*
 * Keeps handlers in the order they were added and calls them from a copy of the list, so a handler
 * may add or remove handlers during Raise.
 */
#include "platform/transitions/transition_event.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"

namespace velmor {

int TransitionEvent::Add(Handler handler) {
    if (!handler)
        throw std::invalid_argument("a " + name_ + " handler must be callable");
    // Ids are not reused after a removal, so an old id cannot remove a later handler.
    const int id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
}

void TransitionEvent::Remove(int id) {
    std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
}

bool TransitionEvent::Has(int id) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [id](const Entry& entry) { return entry.id == id; });
}

void TransitionEvent::Raise() {
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) {
        // Skips a handler that an earlier one removed during this raise; one added meanwhile waits
        // for the next.
        if (!Has(entry.id))
            continue;
        try {
            entry.handler();
        } catch (const std::exception& e) {
            LogFailure("a " + name_ + " handler failed: " + e.what(), e);
        }
    }
}

}  // namespace velmor
