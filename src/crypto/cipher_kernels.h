#pragma once

#include <cstdint>

#include "crypto/crypto_types.h"
#include "crypto/key_box.h"
#include "crypto/order_type.h"

// The byte transforms behind RC4, RCX and ThreeRCX. Each works on its own copy of the key
// box, reads in and writes out (which may be the same buffer) and allocates nothing.
namespace velmor::kernels {

void Rc4(const KeyBox& box, ByteView in, std::uint8_t* out);
void Rcx(const KeyBox& box, ByteView in, std::uint8_t* out, OrderType order);
// RCX in ascending order that also tells whether its output is well-formed UTF-8.
bool RcxAscCheckingUtf8(const KeyBox& box, ByteView in, std::uint8_t* out);
void ThreeRcx(const KeyBox& box, ByteView in, std::uint8_t* out);

}  // namespace velmor::kernels
