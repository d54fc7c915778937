#pragma once

#include "crypto/crypto_types.h"
#include "crypto/key_box.h"
#include "crypto/keyed_stream_cipher.h"
#include "crypto/text_encoding.h"

namespace velmor {

// Standard RC4. Encrypt is its own inverse. An instance keeps the key box made at
// construction and gives every call a fresh copy of it, so it may be shared by threads.
class RC4 : public KeyedStreamCipher<RC4> {
  public:
    static constexpr int keyLen = 256;

    // Throws ArgumentNullError("pass") for a null or empty pass.
    explicit RC4(OptionalText pass);
    RC4(OptionalText pass, TextEncoding encoding);

    static Bytes GetKey(OptionalBytes pass, int kLen);

    const KeyBox& keybox() const { return keybox_; }
    TextEncoding encoding() const { return encoding_; }

  private:
    friend class KeyedStreamCipher<RC4>;
    static Bytes Run(const KeyBox& box, ByteView data);

    KeyBox keybox_;
    TextEncoding encoding_;
};

}  // namespace velmor
