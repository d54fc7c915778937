#pragma once

#include "platform/engine/component.h"

namespace velmor {

// A component with no behaviour of its own: scripts add it to a scene object to run
// their waiting routines there, which end with it.
class RoutineHost : public Component {};

}  // namespace velmor
