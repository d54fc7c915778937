#pragma once

#include <filesystem>
#include <string>

#include "crypto/content_keys.h"
#include "crypto/ed25519_private_key.h"

namespace velmor {

// Reads the secrets that configuration names by path. Errors (ConfigurationError) name the
// file and the cause, never its content.
class SecretFile {
  public:
    // The first line of the file; one trailing line end ("\n" or "\r\n") is not part of it.
    static std::string ReadPassPhrase(const std::filesystem::path& path);
    // XML key text, checked to make a public key.
    static std::string ReadPublicKey(const std::filesystem::path& path);
    // XML key text, checked to make a private key. Refused when group or others have any
    // access to the file: it must be mode 0600 or stricter.
    static std::string ReadPrivateKey(const std::filesystem::path& path);
    // The Ed25519 key that signs content (PEM), refused like a private key open to others.
    static Ed25519PrivateKey ReadSigningKey(const std::filesystem::path& path);
    // The public keys a shell trusts for content, one "ed25519 BASE64" line each.
    static ContentKeys ReadContentKeys(const std::filesystem::path& path);
};

}  // namespace velmor
