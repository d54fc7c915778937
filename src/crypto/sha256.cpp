/*
 * Keeps one OpenSSL digest context whose presence is also the state: the constructor creates and
 * initialises it, Update feeds it, and HexDigest finishes and releases it, so a null context means
 * the digest has ended. HexOf runs these steps in order for bytes already in memory. A step that
 * OpenSSL refuses becomes a CryptoError.
 */
#include "crypto/sha256.h"

#include <openssl/evp.h>

#include <algorithm>

#include "crypto/crypto_errors.h"

namespace velmor {

namespace {

constexpr size_t kDigestBytes = 32;

// Fetched once, instead of an implicit fetch (lookups and locks) at every digest.
const EVP_MD* Sha256Method() {
    // A failed fetch leaves null here for the rest of the process, and each later constructor then
    // throws.
    static EVP_MD* method = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return method;
}

}  // namespace

void Sha256::Free::operator()(EVP_MD_CTX* context) const {
    EVP_MD_CTX_free(context);
}

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    if (!context_ || !Sha256Method() ||
        EVP_DigestInit_ex(context_.get(), Sha256Method(), nullptr) != 1)
        throw CryptoError("SHA-256 is not available");
}

void Sha256::Update(const void* data, size_t size) {
    if (!context_)
        throw CryptoError("the SHA-256 digest is already ended");
    if (EVP_DigestUpdate(context_.get(), data, size) != 1)
        throw CryptoError("the SHA-256 digest failed");
}

std::string Sha256::HexDigest() {
    if (!context_)
        throw CryptoError("the SHA-256 digest is already ended");
    unsigned char digest[kDigestBytes];
    unsigned int length = 0;
    bool ended = EVP_DigestFinal_ex(context_.get(), digest, &length) == 1;
    // Released before the result is checked, so a failed final step ends the object too.
    context_.reset();
    if (!ended || length != kDigestBytes)
        throw CryptoError("the SHA-256 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * kDigestBytes);
    for (unsigned char byte : digest) {
        // The high four bits come first: 0xA5 gives "a", then "5".
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 15]);
    }
    return text;
}

std::string Sha256::HexOf(std::string_view bytes) {
    Sha256 digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.HexDigest();
}

bool Sha256::IsHexDigest(std::string_view text) {
    return text.size() == 2 * kDigestBytes && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace velmor
