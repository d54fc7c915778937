#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "crypto/ed25519_public_key.h"

namespace velmor {

// An Ed25519 private key (OpenSSL's EVP interface), kept as PKCS#8 PEM text
// ("-----BEGIN PRIVATE KEY-----"), unencrypted: the file's mode protects it.
class Ed25519PrivateKey {
  public:
    static Ed25519PrivateKey Generate();
    // Throws CryptoError for a text that is not an unencrypted Ed25519 key; the message
    // never quotes the text.
    static Ed25519PrivateKey FromPem(std::string_view pem);

    std::string ToPem() const;
    // The 64-byte signature of the message.
    std::string Sign(std::string_view message) const;
    Ed25519PublicKey PublicKey() const;

  private:
    explicit Ed25519PrivateKey(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}

    std::shared_ptr<EVP_PKEY> key_;
};

}  // namespace velmor
