#pragma once

namespace velmor {

// How a rotation tween reads its Euler angles (degrees).
enum class RotateMode {
    ShortestPath = 0,  // to the end rotation along the shorter way
    FullTurns = 1,     // angle by angle from the current ones, so 720 turns twice
    AddWorldAxes = 2,  // by the angles, about the axes of the parent space
    AddLocalAxes = 3,  // by the angles, about the object's own axes
};

}  // namespace velmor
