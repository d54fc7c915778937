#pragma once

#include "crypto/crypto_types.h"
#include "crypto/key_box.h"
#include "crypto/order_type.h"
#include "crypto/text_encoding.h"

namespace velmor {

// The RC4 variant whose state is stirred by every input and output byte; it walks the data
// in either order. Encrypt with the same pass and order is its own inverse. An instance
// keeps its key box and gives every call a fresh copy, so it may be shared by threads.
class RCX {
  public:
    static constexpr int keyLen = 256;

    // Byte passes are not checked: an empty one fails in the key schedule
    // (std::invalid_argument). Text passes throw ArgumentNullError("pass") when null or empty.
    explicit RCX(OptionalBytes pass);
    RCX(OptionalBytes pass, TextEncoding encoding);
    explicit RCX(OptionalText pass);
    RCX(OptionalText pass, TextEncoding encoding);

    Bytes Encrypt(OptionalText data, OrderType order) const;
    Bytes Encrypt(OptionalText data, TextEncoding encoding, OrderType order) const;
    Bytes Encrypt(OptionalBytes data, OrderType order) const;

    // Keyed forms: run the key schedule on every call; check data first, then pass.
    static Bytes Encrypt(OptionalText data, OptionalText pass, TextEncoding encoding,
                         OrderType order);
    static Bytes Encrypt(OptionalText data, OptionalText pass, OrderType order);
    static Bytes Encrypt(OptionalBytes data, OptionalText pass, TextEncoding encoding,
                         OrderType order);
    static Bytes Encrypt(OptionalBytes data, OptionalText pass, OrderType order);
    static Bytes Encrypt(OptionalText data, OptionalBytes pass, OrderType order);
    static Bytes Encrypt(OptionalText data, OptionalBytes pass, TextEncoding encoding,
                         OrderType order);
    static Bytes Encrypt(OptionalBytes data, OptionalBytes pass, OrderType order);

    static Bytes GetKey(OptionalBytes pass, int kLen);

    const KeyBox& keybox() const { return keybox_; }
    TextEncoding encoding() const { return encoding_; }

  private:
    KeyBox keybox_;
    TextEncoding encoding_;
};

}  // namespace velmor
