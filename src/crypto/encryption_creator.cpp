#include "crypto/encryption_creator.h"

#include <memory>
#include <mutex>

#include "crypto/base64.h"
#include "crypto/base64_decoder.h"
#include "crypto/cipher_arguments.h"
#include "crypto/cipher_kernels.h"
#include "crypto/crypto_errors.h"
#include "crypto/rcx.h"
#include "platform/base/utf8.h"

namespace velmor {
namespace {

// The key box of the pass phrase, built once; the phrase itself is not kept.
struct PassState {
    std::mutex mutex;
    std::shared_ptr<const RCX> cipher;
};

PassState& State() {
    static PassState state;
    return state;
}

std::shared_ptr<const RCX> Cipher() {
    PassState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.cipher)
        throw ConfigurationError("the script-code pass phrase is not configured");
    return state.cipher;
}

}  // namespace

void EncryptionCreator::SetPassPhrase(OptionalText papssWord) {
    auto cipher = std::make_shared<const RCX>(papssWord, encoding);
    PassState& state = State();
    std::lock_guard lock(state.mutex);
    state.cipher = std::move(cipher);
}

bool EncryptionCreator::HasPassPhrase() {
    PassState& state = State();
    std::lock_guard lock(state.mutex);
    return state.cipher != nullptr;
}

std::string EncryptionCreator::GetEncryptBytes(OptionalText whiteStr) {
    const Bytes plain = encoding.GetBytes(cipher_arguments::RequireText(whiteStr, "data"));
    const std::shared_ptr<const RCX> cipher = Cipher();
    Bytes secret(plain.size());
    kernels::Rcx(cipher->keybox(), plain, secret.data(), OrderType::Asc);
    return Base64::ToBase64ForUrlString(secret);
}

// Reads the text into the result's own buffer and deciphers it there in one pass that
// also checks the UTF-8, so nothing beyond the two passes touches the bytes again.
std::string EncryptionCreator::DeEncryptCode(OptionalText secretStr) {
    if (!secretStr)
        throw ArgumentNullError("base64ForUrlInput");
    std::string plain(base64_decoder::MaxDecodedSize(secretStr->size()), '\0');
    auto* bytes = reinterpret_cast<std::uint8_t*>(plain.data());
    plain.resize(base64_decoder::DecodeInto(*secretStr, bytes));
    if (plain.empty())
        throw ArgumentNullError("data");
    const std::shared_ptr<const RCX> cipher = Cipher();
    if (kernels::RcxAscCheckingUtf8(cipher->keybox(), AsBytes(plain), bytes))
        return plain;
    return utf8::DecodeLossy(AsBytes(plain));
}

}  // namespace velmor
