#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>
#include <string_view>

namespace velmor {

// An Ed25519 public key (OpenSSL's EVP interface), written as one line of text:
// "ed25519", a space and the standard Base64 of the 32 bytes of the key.
class Ed25519PublicKey {
  public:
    // Throws CryptoError for a text that is not such a line; the message never quotes it.
    static Ed25519PublicKey FromText(std::string_view text);
    // The 32 bytes of the key.
    static Ed25519PublicKey FromRaw(std::string_view raw);

    std::string ToText() const;
    // Whether the signature (64 bytes) is this key's signature of the message.
    bool Verifies(std::string_view message, std::string_view signature) const;

  private:
    explicit Ed25519PublicKey(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}

    std::shared_ptr<EVP_PKEY> key_;
};

}  // namespace velmor
