#include "crypto/rc4.h"

#include "crypto/cipher_arguments.h"
#include "crypto/cipher_kernels.h"

namespace velmor {
namespace {

using cipher_arguments::Keyed;
using cipher_arguments::RequireBytes;
using cipher_arguments::RequireText;

Bytes Run(const KeyBox& box, ByteView data) {
    Bytes out(data.size());
    kernels::Rc4(box, data, out.data());
    return out;
}

}  // namespace

RC4::RC4(OptionalText pass) : RC4(pass, TextEncoding::Utf8()) {}

RC4::RC4(OptionalText pass, TextEncoding encoding)
    : keybox_(MakeKeyBox(encoding.GetBytes(RequireText(pass, "pass")))), encoding_(encoding) {}

Bytes RC4::Encrypt(OptionalText data) const {
    return Encrypt(data, encoding_);
}

Bytes RC4::Encrypt(OptionalText data, TextEncoding encoding) const {
    return Run(keybox_, encoding.GetBytes(RequireText(data, "data")));
}

Bytes RC4::Encrypt(OptionalBytes data) const {
    return Run(keybox_, RequireBytes(data, "data"));
}

Bytes RC4::Encrypt(OptionalText data, OptionalText pass, TextEncoding encoding) {
    return Keyed(data, pass, encoding, Run);
}

Bytes RC4::Encrypt(OptionalText data, OptionalText pass) {
    return Keyed(data, pass, TextEncoding::Utf8(), Run);
}

Bytes RC4::Encrypt(OptionalBytes data, OptionalText pass, TextEncoding encoding) {
    return Keyed(data, pass, encoding, Run);
}

Bytes RC4::Encrypt(OptionalBytes data, OptionalText pass) {
    return Keyed(data, pass, TextEncoding::Utf8(), Run);
}

Bytes RC4::Encrypt(OptionalText data, OptionalBytes pass) {
    return Keyed(data, pass, TextEncoding::Utf8(), Run);
}

Bytes RC4::Encrypt(OptionalText data, OptionalBytes pass, TextEncoding encoding) {
    return Keyed(data, pass, encoding, Run);
}

Bytes RC4::Encrypt(OptionalBytes data, OptionalBytes pass) {
    return Keyed(data, pass, Run);
}

Bytes RC4::GetKey(OptionalBytes pass, int kLen) {
    return RunKeySchedule(pass, kLen);
}

}  // namespace velmor
