/*
 * Joins the shared key schedule, run once per instance in the constructor, to the RC4 kernel,
 * which Run applies to an output buffer of the data's size.
 */
#include "crypto/rc4.h"

#include "crypto/cipher_arguments.h"
#include "crypto/cipher_kernels.h"

namespace velmor {

RC4::RC4(OptionalText pass) : RC4(pass, TextEncoding::Utf8()) {}

RC4::RC4(OptionalText pass, TextEncoding encoding)
    : keybox_(MakeKeyBox(encoding.GetBytes(cipher_arguments::RequireText(pass, "pass")))),
      encoding_(encoding) {}

Bytes RC4::GetKey(OptionalBytes pass, int kLen) {
    return RunKeySchedule(pass, kLen);
}

Bytes RC4::Run(const KeyBox& box, ByteView data) {
    Bytes out(data.size());
    kernels::Rc4(box, data, out.data());
    return out;
}

}  // namespace velmor
