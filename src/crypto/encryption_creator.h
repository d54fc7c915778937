#pragma once

#include <string>

#include "crypto/crypto_types.h"
#include "crypto/text_encoding.h"

namespace velmor {

// The one place that turns script text into its enciphered form and back: RCX in
// ascending order under the script-code pass phrase, written as URL-safe Base64.
// The pass phrase is configuration: set it once at start-up, before any thread uses it.
class EncryptionCreator {
  public:
    static constexpr TextEncoding encoding = TextEncoding::Utf8();

    // Throws ArgumentNullError("pass") for a null or empty phrase.
    static void SetPassPhrase(OptionalText papssWord);
    static bool HasPassPhrase();

    // Throws ArgumentNullError("data") for a null or empty text, ConfigurationError when no
    // pass phrase is set.
    static std::string GetEncryptBytes(OptionalText whiteStr);
    // Lenient about the text form; invalid UTF-8 in the result becomes U+FFFD. Throws the
    // Base64 errors, ArgumentNullError("data") when no Base64 character is found, and
    // ConfigurationError when no pass phrase is set.
    static std::string DeEncryptCode(OptionalText secretStr);
};

}  // namespace velmor
