/*
 * Enciphers short texts under one RSA key and deciphers blocks under another, one PKCS#1 v1.5
 * block per message. The setters parse a key text to check it, then store the text, not the key,
 * in a shared record guarded by a mutex. Each operation copies its key text out, parses it again,
 * checks the size of its input and runs OpenSSL on a context from Pkcs1Context. A key must be set
 * before the operation that uses it, or LoadKey throws ConfigurationError.
 */
#include "crypto/rsa_helper.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rsa.h>

#include <memory>
#include <mutex>
#include <optional>

#include "crypto/crypto_errors.h"
#include "crypto/rsa_key.h"
#include "crypto/text_encoding.h"
#include "platform/base/utf8.h"

namespace velmor {
namespace {

// The least number of bytes the padding takes from a block: a 128-byte modulus leaves 128 - 11 =
// 117 bytes for the text.
constexpr std::size_t kPkcs1Overhead = 11;

// An empty optional means that the key was never set, which LoadKey reports as an error of its
// own.
struct KeyTexts {
    std::mutex mutex;
    std::optional<std::string> sendKey;
    std::optional<std::string> reciveKey;
};

// The static is built on the first call, and the language makes that safe when threads arrive
// together.
KeyTexts& Keys() {
    static KeyTexts keys;
    return keys;
}

// The parsed key is dropped; the call is there for the exception it throws on a bad text. The
// setters run this before they lock and assign, so a refused text leaves the earlier key in place.
std::string ValidKeyText(const OptionalText& text, RsaKey::Part part, const char* name) {
    if (!text)
        throw ArgumentNullError(name);
    RsaKey::FromXml(*text, part);
    return std::string(*text);
}

// The pointer to member selects which of the two texts to load, so both operations share the
// locking and the error for a missing key.
RsaKey LoadKey(std::optional<std::string> KeyTexts::*field, RsaKey::Part part, const char* name) {
    KeyTexts& keys = Keys();
    std::string text;
    {
        // The lock covers just the check and the copy. Parsing works on the private copy after the
        // block ends, so it does not hold up other threads.
        std::lock_guard lock(keys.mutex);
        if (!(keys.*field)) {
            throw ConfigurationError(std::string("the RSA key ") + name + " is not configured");
        }
        text = *(keys.*field);
    }
    return RsaKey::FromXml(text, part);
}

using ContextPtr = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

// The init function decides between encryption and decryption and must run before the padding is
// set, because OpenSSL accepts the padding only on a context already prepared for an operation.
ContextPtr Pkcs1Context(const RsaKey& key, int (*init)(EVP_PKEY_CTX*)) {
    ContextPtr context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr), EVP_PKEY_CTX_free);
    if (!context || init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        // OpenSSL queues errors per thread; entries left here could be taken for the reason of a
        // later, unrelated failure.
        ERR_clear_error();
        throw CryptoError("cannot set up RSA with PKCS#1 v1.5 padding");
    }
    return context;
}

#ifdef OSSL_PKEY_PARAM_IMPLICIT_REJECTION
// From OpenSSL 3.2 on, a block with bad padding decrypts to random bytes unless this is
// turned off; a block made for another key must fail instead.
void TurnOffImplicitRejection(EVP_PKEY_CTX* context) {
    unsigned int implicitRejection = 0;
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_uint(OSSL_PKEY_PARAM_IMPLICIT_REJECTION, &implicitRejection),
        OSSL_PARAM_construct_end()};
    if (EVP_PKEY_CTX_set_params(context, params) <= 0) {
        ERR_clear_error();
        throw CryptoError("cannot turn off the implicit rejection of RSA padding");
    }
}
#endif

}  // namespace

void RSAHelper::SetSendKey(OptionalText sendKey) {
    std::string text = ValidKeyText(sendKey, RsaKey::Part::Public, "sendKey");
    std::lock_guard lock(Keys().mutex);
    Keys().sendKey = std::move(text);
}

void RSAHelper::SetReciveKey(OptionalText reciveKey) {
    std::string text = ValidKeyText(reciveKey, RsaKey::Part::Private, "reciveKey");
    std::lock_guard lock(Keys().mutex);
    Keys().reciveKey = std::move(text);
}

Bytes RSAHelper::RSAEncrypt(OptionalText content) {
    if (!content)
        throw ArgumentNullError("content");
    const Bytes plain = TextEncoding::Utf8().GetBytes(*content);
    const RsaKey key = LoadKey(&KeyTexts::sendKey, RsaKey::Part::Public, "sendKey");
    const std::size_t blockSize = static_cast<std::size_t>(key.sizeInBytes());
    if (plain.size() > blockSize - kPkcs1Overhead) {
        throw CryptoError("RSA encryption failed: the text has " + std::to_string(plain.size()) +
                          " UTF-8 bytes, one block holds at most " +
                          std::to_string(blockSize - kPkcs1Overhead));
    }
    const ContextPtr context = Pkcs1Context(key, EVP_PKEY_encrypt_init);
    Bytes block(blockSize);
    // Goes in as the room in the buffer and comes back as the number of bytes written, to which
    // the block is then cut.
    std::size_t length = block.size();
    if (EVP_PKEY_encrypt(context.get(), block.data(), &length, plain.data(), plain.size()) <= 0) {
        ERR_clear_error();
        throw CryptoError("RSA encryption failed");
    }
    block.resize(length);
    return block;
}

std::string RSAHelper::RSADecrypt(OptionalBytes content) {
    if (!content)
        throw ArgumentNullError("content");
    const RsaKey key = LoadKey(&KeyTexts::reciveKey, RsaKey::Part::Private, "reciveKey");
    const std::size_t blockSize = static_cast<std::size_t>(key.sizeInBytes());
    if (content->size() != blockSize) {
        throw CryptoError("RSA decryption failed: a block has " + std::to_string(blockSize) +
                          " bytes, not " + std::to_string(content->size()));
    }
    const ContextPtr context = Pkcs1Context(key, EVP_PKEY_decrypt_init);
#ifdef OSSL_PKEY_PARAM_IMPLICIT_REJECTION
    TurnOffImplicitRejection(context.get());
#endif
    // The text is shorter than the block, so a buffer of the block's size has room for it; the
    // resize below cuts it to the real length.
    Bytes plain(blockSize);
    std::size_t length = plain.size();
    if (EVP_PKEY_decrypt(context.get(), plain.data(), &length, content->data(), content->size()) <=
        0) {
        ERR_clear_error();
        throw CryptoError("RSA decryption failed: the block is not valid under the private key");
    }
    plain.resize(length);
    return utf8::DecodeLossy(plain);
}

}  // namespace velmor
