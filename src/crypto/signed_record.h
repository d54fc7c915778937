#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "crypto/ed25519_private_key.h"

namespace velmor {

// What a signature vouches for: a record signed as one kind does not verify as another.
enum class SignedKind { VersionAnswer, HotfixAnswer, Manifest };

// A JSON record text with its signature as one more member at its end:
//
//   {"VersionId":"1.0.1",...,"ServerGroup":"","Signature":"<standard Base64, 88 characters>"}
//
// The signature is Ed25519 over the kind's tag, a line end and the record text without
// that member (everything before ',"Signature":"', then "}"), byte for byte as the
// server sends it; white space may follow the closing brace. A reader that does not
// verify skips "Signature" like any unknown key.
class SignedRecord {
  public:
    struct Parts {
        std::string record;     // the record text that was signed
        std::string signature;  // the Base64 text of the signature
    };

    // The record text (a JSON object written compactly, ending in "}") with its signature.
    static std::string Sign(SignedKind kind, std::string_view record, const Ed25519PrivateKey& key);
    // The parts of a signed text; nothing when the text does not end in a signature member.
    static std::optional<Parts> Split(std::string_view text);
    // The bytes that are signed for a record of that kind.
    static std::string Statement(SignedKind kind, std::string_view record);
    // "version answer", "hot-fix answer", "manifest".
    static const char* KindName(SignedKind kind);
};

}  // namespace velmor
