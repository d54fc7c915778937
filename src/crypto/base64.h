#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "crypto/crypto_types.h"

namespace velmor {

// Base64 text forms of cipher bytes. The writers give the standard form (with "=" padding)
// or the URL-safe one ("-" and "_", no padding); the one reader accepts both alphabets and
// any mixture, skips every other character and rebuilds the padding from the count.
class Base64 {
  public:
    // Decode table by character code: "=" marks a skipped character, any other entry is the
    // standard-alphabet character that the code stands for.
    static constexpr std::string_view base64 =
        "===========================================+=+=/0123456789=======ABCDEFGHIJKLMNOPQRST"
        "UVWXYZ====/=abcdefghijklmnopqrstuvwxyz=====";

    // Throw ArgumentNullError("input") for a null array.
    static std::string ToBase64String(OptionalBytes input);
    static std::string ToBase64ForUrlString(OptionalBytes input);

    // Throw ArgumentNullError for a null text, and FormatError when the count of Base64
    // characters leaves a remainder of 1 when divided by 4.
    static Bytes FromBase64ForUrlString(OptionalText base64ForUrlInput);
    static Bytes FromBase64String(OptionalText base64);
    // The bytes of a text in exactly the form ToBase64String writes (for keys and signatures,
    // where one value has one spelling); nothing for any other text.
    static std::optional<Bytes> FromExactBase64String(std::string_view base64);
};

}  // namespace velmor
