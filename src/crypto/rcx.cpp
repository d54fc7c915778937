/*
 * Enciphers data with the RCX kernel in either direction, under a key box kept by the instance or
 * made for one call. The instance forms check the data, turn text into bytes and run the kernel
 * under the box from the constructor. The static forms pass data, pass and kernel wrapper on to
 * Keyed. Without an encoding argument, text is read in the instance's own encoding, or as UTF-8 in
 * the static forms.
 */
#include "crypto/rcx.h"

#include <stdexcept>

#include "crypto/cipher_arguments.h"
#include "crypto/cipher_kernels.h"

namespace velmor {
namespace {

using cipher_arguments::Keyed;
using cipher_arguments::RequireBytes;
using cipher_arguments::RequireText;

// Fixes the order in a callable that takes just a box and data, the shape Keyed is given. The
// order is captured by value, so the callable stays valid after this function returns.
auto RunIn(OrderType order) {
    return [order](const KeyBox& box, ByteView data) {
        Bytes out(data.size());
        kernels::Rcx(box, data, out.data(), order);
        return out;
    };
}

// Gives a null byte pass the same exception type that MakeKeyBox throws for an empty one;
// dereferencing the empty optional instead would be undefined.
KeyBox BoxOfUncheckedPass(const OptionalBytes& pass) {
    if (!pass)
        throw std::invalid_argument("the key schedule needs a pass, not null");
    return MakeKeyBox(*pass);
}

}  // namespace

RCX::RCX(OptionalBytes pass) : RCX(pass, TextEncoding::Utf8()) {}

// The encoding has no part in making this box, since the pass is already bytes; it is kept for
// later text data.
RCX::RCX(OptionalBytes pass, TextEncoding encoding)
    : keybox_(BoxOfUncheckedPass(pass)), encoding_(encoding) {}

RCX::RCX(OptionalText pass) : RCX(pass, TextEncoding::Utf8()) {}

RCX::RCX(OptionalText pass, TextEncoding encoding)
    : keybox_(MakeKeyBox(encoding.GetBytes(RequireText(pass, "pass")))), encoding_(encoding) {}

Bytes RCX::Encrypt(OptionalText data, OrderType order) const {
    return Encrypt(data, encoding_, order);
}

Bytes RCX::Encrypt(OptionalText data, TextEncoding encoding, OrderType order) const {
    return RunIn(order)(keybox_, encoding.GetBytes(RequireText(data, "data")));
}

Bytes RCX::Encrypt(OptionalBytes data, OrderType order) const {
    return RunIn(order)(keybox_, RequireBytes(data, "data"));
}

Bytes RCX::Encrypt(OptionalText data, OptionalText pass, TextEncoding encoding, OrderType order) {
    return Keyed(data, pass, encoding, RunIn(order));
}

Bytes RCX::Encrypt(OptionalText data, OptionalText pass, OrderType order) {
    return Keyed(data, pass, TextEncoding::Utf8(), RunIn(order));
}

Bytes RCX::Encrypt(OptionalBytes data, OptionalText pass, TextEncoding encoding, OrderType order) {
    return Keyed(data, pass, encoding, RunIn(order));
}

Bytes RCX::Encrypt(OptionalBytes data, OptionalText pass, OrderType order) {
    return Keyed(data, pass, TextEncoding::Utf8(), RunIn(order));
}

Bytes RCX::Encrypt(OptionalText data, OptionalBytes pass, OrderType order) {
    return Keyed(data, pass, TextEncoding::Utf8(), RunIn(order));
}

Bytes RCX::Encrypt(OptionalText data, OptionalBytes pass, TextEncoding encoding, OrderType order) {
    return Keyed(data, pass, encoding, RunIn(order));
}

Bytes RCX::Encrypt(OptionalBytes data, OptionalBytes pass, OrderType order) {
    return Keyed(data, pass, RunIn(order));
}

Bytes RCX::GetKey(OptionalBytes pass, int kLen) {
    return RunKeySchedule(pass, kLen);
}

}  // namespace velmor
