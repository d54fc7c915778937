#pragma once

#include "crypto/crypto_types.h"
#include "crypto/key_box.h"
#include "crypto/text_encoding.h"

namespace velmor {

// Standard RC4. Encrypt is its own inverse. An instance keeps the key box made at
// construction and gives every call a fresh copy of it, so it may be shared by threads.
class RC4 {
  public:
    static constexpr int keyLen = 256;

    // Throws ArgumentNullError("pass") for a null or empty pass.
    explicit RC4(OptionalText pass);
    RC4(OptionalText pass, TextEncoding encoding);

    Bytes Encrypt(OptionalText data) const;
    Bytes Encrypt(OptionalText data, TextEncoding encoding) const;
    Bytes Encrypt(OptionalBytes data) const;

    // Keyed forms: run the key schedule on every call; check data first, then pass.
    static Bytes Encrypt(OptionalText data, OptionalText pass, TextEncoding encoding);
    static Bytes Encrypt(OptionalText data, OptionalText pass);
    static Bytes Encrypt(OptionalBytes data, OptionalText pass, TextEncoding encoding);
    static Bytes Encrypt(OptionalBytes data, OptionalText pass);
    static Bytes Encrypt(OptionalText data, OptionalBytes pass);
    static Bytes Encrypt(OptionalText data, OptionalBytes pass, TextEncoding encoding);
    static Bytes Encrypt(OptionalBytes data, OptionalBytes pass);

    static Bytes GetKey(OptionalBytes pass, int kLen);

    const KeyBox& keybox() const { return keybox_; }
    TextEncoding encoding() const { return encoding_; }

  private:
    KeyBox keybox_;
    TextEncoding encoding_;
};

}  // namespace velmor
