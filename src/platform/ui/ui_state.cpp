#include "platform/ui/ui_state.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_window.h"

namespace velmor {

UiState& CurrentUiState() {
    static UiState state;
    uint64_t generation = Engine::Current().generation();
    if (state.generation != generation) {
        // The old engine's UI is let go of only once the fresh state is in place.
        UiState previous = std::move(state);
        state = UiState{};
        state.generation = generation;
    }
    return state;
}

}  // namespace velmor
