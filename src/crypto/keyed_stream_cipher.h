#pragma once

#include "crypto/cipher_arguments.h"
#include "crypto/crypto_types.h"
#include "crypto/key_box.h"
#include "crypto/text_encoding.h"

namespace velmor {

// The Encrypt forms of a stream cipher that runs one transform under a key box made from
// a pass; RC4 and ThreeRCX differ only in that transform. Cipher gives this class access to
//   static Bytes Run(const KeyBox& box, ByteView data);
//   const KeyBox& keybox() const;  TextEncoding encoding() const;  (made at construction)
template <class Cipher>
class KeyedStreamCipher {
  public:
    Bytes Encrypt(OptionalText data) const { return Encrypt(data, self().encoding()); }
    Bytes Encrypt(OptionalText data, TextEncoding encoding) const {
        return Cipher::Run(self().keybox(),
                           encoding.GetBytes(cipher_arguments::RequireText(data, "data")));
    }
    Bytes Encrypt(OptionalBytes data) const {
        return Cipher::Run(self().keybox(), cipher_arguments::RequireBytes(data, "data"));
    }

    // Keyed forms: run the key schedule on every call; check data first, then pass.
    static Bytes Encrypt(OptionalText data, OptionalText pass, TextEncoding encoding) {
        return cipher_arguments::Keyed(data, pass, encoding, &Cipher::Run);
    }
    static Bytes Encrypt(OptionalText data, OptionalText pass) {
        return cipher_arguments::Keyed(data, pass, TextEncoding::Utf8(), &Cipher::Run);
    }
    static Bytes Encrypt(OptionalBytes data, OptionalText pass, TextEncoding encoding) {
        return cipher_arguments::Keyed(data, pass, encoding, &Cipher::Run);
    }
    static Bytes Encrypt(OptionalBytes data, OptionalText pass) {
        return cipher_arguments::Keyed(data, pass, TextEncoding::Utf8(), &Cipher::Run);
    }
    static Bytes Encrypt(OptionalText data, OptionalBytes pass) {
        return cipher_arguments::Keyed(data, pass, TextEncoding::Utf8(), &Cipher::Run);
    }
    static Bytes Encrypt(OptionalText data, OptionalBytes pass, TextEncoding encoding) {
        return cipher_arguments::Keyed(data, pass, encoding, &Cipher::Run);
    }
    static Bytes Encrypt(OptionalBytes data, OptionalBytes pass) {
        return cipher_arguments::Keyed(data, pass, &Cipher::Run);
    }

  private:
    const Cipher& self() const { return static_cast<const Cipher&>(*this); }
};

}  // namespace velmor
