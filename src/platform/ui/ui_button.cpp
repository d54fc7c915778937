#include "platform/ui/ui_button.h"

namespace velmor {

int UiButton::AddClickListener(Listener listener) {
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void UiButton::RemoveClickListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void UiButton::Click() {
    if (isDisposed())
        return;
    // A listener may add or remove listeners; this click runs those present when it began.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners)
        listener();
}

}  // namespace velmor
