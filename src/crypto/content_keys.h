#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "crypto/ed25519_public_key.h"
#include "crypto/signed_record.h"

namespace velmor {

// The public keys a shell trusts for what the publisher signs. More than one while a key
// is being replaced: a record signed by any of them verifies.
class ContentKeys {
  public:
    explicit ContentKeys(std::vector<Ed25519PublicKey> keys);
    // One key a line ("ed25519 BASE64", then optionally a space and a comment); blank
    // lines and lines starting with "#" are skipped. Throws CryptoError naming the line of a
    // bad key, or saying that the text holds none.
    static ContentKeys FromText(std::string_view text);

    // The record text of a signed text of that kind; throws SignatureError saying why it is
    // not trusted (no signature, a malformed one, or one that no trusted key made).
    std::string VerifiedRecord(SignedKind kind, std::string_view signedText) const;

    size_t size() const { return keys_.size(); }

  private:
    std::vector<Ed25519PublicKey> keys_;
};

}  // namespace velmor
