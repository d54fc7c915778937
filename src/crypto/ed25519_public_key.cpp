#include "crypto/ed25519_public_key.h"

#include <openssl/evp.h>

#include "crypto/base64.h"
#include "crypto/crypto_errors.h"

namespace velmor {

namespace {

constexpr std::string_view kPrefix = "ed25519 ";
constexpr size_t kKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

Ed25519PublicKey Ed25519PublicKey::FromText(std::string_view text) {
    if (!text.starts_with(kPrefix))
        throw CryptoError("a public key line starts with \"ed25519 \"");
    auto raw = Base64::FromExactBase64String(text.substr(kPrefix.size()));
    if (!raw || raw->size() != kKeyBytes)
        throw CryptoError(
            "a public key line holds the standard Base64 of 32 bytes after "
            "\"ed25519 \"");
    return FromRaw(AsText(*raw));
}

Ed25519PublicKey Ed25519PublicKey::FromRaw(std::string_view raw) {
    if (raw.size() != kKeyBytes)
        throw CryptoError("an Ed25519 public key has 32 bytes");
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    if (!key)
        throw CryptoError("OpenSSL cannot make an Ed25519 public key");
    return Ed25519PublicKey(std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free));
}

std::string Ed25519PublicKey::ToText() const {
    unsigned char raw[kKeyBytes];
    size_t length = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(key_.get(), raw, &length) != 1 || length != kKeyBytes)
        throw CryptoError("OpenSSL cannot give the Ed25519 public key");
    return std::string(kPrefix) + Base64::ToBase64String(ByteView(raw, length));
}

bool Ed25519PublicKey::Verifies(std::string_view message, std::string_view signature) const {
    if (signature.size() != kSignatureBytes)
        return false;
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1)
        throw CryptoError("OpenSSL cannot verify with an Ed25519 key");
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

}  // namespace velmor
