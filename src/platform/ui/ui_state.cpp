#include "platform/ui/ui_state.h"

#include "platform/engine/engine_slot.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_window.h"

namespace velmor {

// An old engine's UI is let go of only once the fresh state is in place (the slot's order).
UiState& CurrentUiState() {
    static EngineSlot<UiState> states;
    return states.Get();
}

}  // namespace velmor
