#pragma once

#include "crypto/crypto_types.h"
#include "crypto/keyed_stream_cipher.h"
#include "crypto/rcx.h"
#include "crypto/text_encoding.h"

namespace velmor {

// Three RCX passes under one pass: ascending, descending, ascending. Its own inverse.
class ThreeRCX : public KeyedStreamCipher<ThreeRCX> {
  public:
    // Throws ArgumentNullError("pass") for a null or empty pass.
    explicit ThreeRCX(OptionalText pass);
    ThreeRCX(OptionalText pass, TextEncoding encoding);

    const RCX& rcx() const { return rcx_; }

  private:
    friend class KeyedStreamCipher<ThreeRCX>;
    static Bytes Run(const KeyBox& box, ByteView data);
    const KeyBox& keybox() const { return rcx_.keybox(); }
    TextEncoding encoding() const { return rcx_.encoding(); }

    RCX rcx_;
};

}  // namespace velmor
