#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmor {

// Byte arrays of the networking classes, and read-only views of them.
using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

}  // namespace velmor
