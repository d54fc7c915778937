#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velmor {

// Bytes as UTF-8 text: each maximal invalid subsequence becomes one U+FFFD.
std::string DecodeUtf8Lossy(std::span<const uint8_t> bytes);

}  // namespace velmor
