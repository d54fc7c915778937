#pragma once

#include <array>
#include <cstdint>

#include "crypto/crypto_types.h"

namespace velmor {

// The 256-entry permutation that keys RC4, RCX and ThreeRCX.
using KeyBox = std::array<std::uint8_t, 256>;

// The key schedule run with the full box length; throws std::invalid_argument for an
// empty pass, which has no byte to take.
KeyBox MakeKeyBox(ByteView pass);

// The key schedule for a box of kLen bytes (0 gives an empty box).
Bytes RunKeySchedule(OptionalBytes pass, int kLen);

}  // namespace velmor
