#pragma once

#include "crypto/crypto_types.h"
#include "crypto/rcx.h"
#include "crypto/text_encoding.h"

namespace velmor {

// Three RCX passes under one pass: ascending, descending, ascending. Its own inverse.
class ThreeRCX {
  public:
    // Throws ArgumentNullError("pass") for a null or empty pass.
    explicit ThreeRCX(OptionalText pass);
    ThreeRCX(OptionalText pass, TextEncoding encoding);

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

    const RCX& rcx() const { return rcx_; }

  private:
    RCX rcx_;
};

}  // namespace velmor
