#pragma once

namespace velmor {

// The direction in which RCX walks the data; each output byte stays at its input's position.
enum class OrderType { Asc = 0, Desc = 1 };

}  // namespace velmor
