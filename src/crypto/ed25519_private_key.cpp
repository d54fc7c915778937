#include "crypto/ed25519_private_key.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "crypto/crypto_errors.h"

namespace velmor {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct KeyContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};

// An encrypted key is refused instead of asking for its password on the terminal.
int NoPassword(char*, int, int, void*) {
    return 0;
}

std::shared_ptr<EVP_PKEY> Held(EVP_PKEY* key) {
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

}  // namespace

Ed25519PrivateKey Ed25519PrivateKey::Generate() {
    std::unique_ptr<EVP_PKEY_CTX, KeyContextFree> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    EVP_PKEY* key = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
        EVP_PKEY_keygen(context.get(), &key) != 1)
        throw CryptoError("OpenSSL cannot make an Ed25519 key");
    return Ed25519PrivateKey(Held(key));
}

Ed25519PrivateKey Ed25519PrivateKey::FromPem(std::string_view pem) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EVP_PKEY* key =
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, NoPassword, nullptr) : nullptr;
    ERR_clear_error();
    if (!key)
        throw CryptoError("not an unencrypted private key in PEM form");
    auto held = Held(key);
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_ED25519)
        throw CryptoError("the private key is not an Ed25519 key");
    return Ed25519PrivateKey(held);
}

std::string Ed25519PrivateKey::ToPem() const {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (!bio ||
        PEM_write_bio_PrivateKey(bio.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw CryptoError("OpenSSL cannot write the Ed25519 key");
    char* data = nullptr;
    long length = BIO_get_mem_data(bio.get(), &data);
    std::string pem(data, static_cast<size_t>(length));
    OPENSSL_cleanse(data, static_cast<size_t>(length));
    return pem;
}

std::string Ed25519PrivateKey::Sign(std::string_view message) const {
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    std::string signature(kSignatureBytes, '\0');
    size_t length = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1 ||
        length != kSignatureBytes)
        throw CryptoError("OpenSSL cannot sign with the Ed25519 key");
    return signature;
}

Ed25519PublicKey Ed25519PrivateKey::PublicKey() const {
    std::string raw(kKeyBytes, '\0');
    size_t length = raw.size();
    if (EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                    &length) != 1 ||
        length != kKeyBytes)
        throw CryptoError("OpenSSL cannot give the Ed25519 public key");
    return Ed25519PublicKey::FromRaw(raw);
}

}  // namespace velmor
