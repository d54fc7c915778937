/*
 * Keeps the key box in its RCX member and writes the kernel's output to a new buffer of equal
 * size.
 */
#include "crypto/three_rcx.h"

#include "crypto/cipher_kernels.h"

namespace velmor {

ThreeRCX::ThreeRCX(OptionalText pass) : rcx_(pass) {}

ThreeRCX::ThreeRCX(OptionalText pass, TextEncoding encoding) : rcx_(pass, encoding) {}

Bytes ThreeRCX::Run(const KeyBox& box, ByteView data) {
    Bytes out(data.size());
    kernels::ThreeRcx(box, data, out.data());
    return out;
}

}  // namespace velmor
