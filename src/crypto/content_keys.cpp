#include "crypto/content_keys.h"

#include "crypto/base64.h"
#include "crypto/crypto_errors.h"

namespace velmor {

ContentKeys::ContentKeys(std::vector<Ed25519PublicKey> keys) : keys_(std::move(keys)) {
    if (keys_.empty())
        throw CryptoError("no content key is given");
}

ContentKeys ContentKeys::FromText(std::string_view text) {
    std::vector<Ed25519PublicKey> keys;
    size_t lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#'))
            continue;
        // The key is the first two words; the rest of the line is a comment.
        size_t comment = line.find(' ', line.find(' ') + 1);
        try {
            keys.push_back(Ed25519PublicKey::FromText(line.substr(0, comment)));
        } catch (const CryptoError& e) {
            throw CryptoError("line " + std::to_string(lineNumber) + ": " + e.what());
        }
    }
    if (keys.empty())
        throw CryptoError("it holds no key (one \"ed25519 BASE64\" line per key)");
    return ContentKeys(std::move(keys));
}

std::string ContentKeys::VerifiedRecord(SignedKind kind, std::string_view signedText) const {
    auto parts = SignedRecord::Split(signedText);
    if (!parts)
        throw SignatureError(std::string("the ") + SignedRecord::KindName(kind) +
                             " carries no signature");
    auto signature = Base64::FromExactBase64String(parts->signature);
    if (!signature || signature->size() != 64)
        throw SignatureError(std::string("the signature of the ") + SignedRecord::KindName(kind) +
                             " is not the Base64 of 64 bytes");
    std::string statement = SignedRecord::Statement(kind, parts->record);
    for (const auto& key : keys_)
        if (key.Verifies(statement, AsText(*signature)))
            return std::move(parts->record);
    throw SignatureError(std::string("the signature of the ") + SignedRecord::KindName(kind) +
                         " was made by none of the " + std::to_string(keys_.size()) +
                         " trusted content keys, or over other bytes");
}

}  // namespace velmor
