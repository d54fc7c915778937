#include "crypto/three_rcx.h"

#include "crypto/cipher_arguments.h"
#include "crypto/cipher_kernels.h"

namespace velmor {
namespace {

using cipher_arguments::Keyed;
using cipher_arguments::RequireBytes;
using cipher_arguments::RequireText;

Bytes Run(const KeyBox& box, ByteView data) {
    Bytes out(data.size());
    kernels::ThreeRcx(box, data, out.data());
    return out;
}

}  // namespace

ThreeRCX::ThreeRCX(OptionalText pass) : rcx_(pass) {}

ThreeRCX::ThreeRCX(OptionalText pass, TextEncoding encoding) : rcx_(pass, encoding) {}

Bytes ThreeRCX::Encrypt(OptionalText data) const {
    return Encrypt(data, rcx_.encoding());
}

Bytes ThreeRCX::Encrypt(OptionalText data, TextEncoding encoding) const {
    return Run(rcx_.keybox(), encoding.GetBytes(RequireText(data, "data")));
}

Bytes ThreeRCX::Encrypt(OptionalBytes data) const {
    return Run(rcx_.keybox(), RequireBytes(data, "data"));
}

Bytes ThreeRCX::Encrypt(OptionalText data, OptionalText pass, TextEncoding encoding) {
    return Keyed(data, pass, encoding, Run);
}

Bytes ThreeRCX::Encrypt(OptionalText data, OptionalText pass) {
    return Keyed(data, pass, TextEncoding::Utf8(), Run);
}

Bytes ThreeRCX::Encrypt(OptionalBytes data, OptionalText pass, TextEncoding encoding) {
    return Keyed(data, pass, encoding, Run);
}

Bytes ThreeRCX::Encrypt(OptionalBytes data, OptionalText pass) {
    return Keyed(data, pass, TextEncoding::Utf8(), Run);
}

Bytes ThreeRCX::Encrypt(OptionalText data, OptionalBytes pass) {
    return Keyed(data, pass, TextEncoding::Utf8(), Run);
}

Bytes ThreeRCX::Encrypt(OptionalText data, OptionalBytes pass, TextEncoding encoding) {
    return Keyed(data, pass, encoding, Run);
}

Bytes ThreeRCX::Encrypt(OptionalBytes data, OptionalBytes pass) {
    return Keyed(data, pass, Run);
}

}  // namespace velmor
