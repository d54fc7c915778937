/*
 * Adds a signature to a JSON record as its last member and takes it off again, working on the text
 * alone without parsing the JSON. Sign signs the Statement of the complete record and then opens
 * its closing brace to append the member. Split undoes that but checks no signature: a verifier
 * gets the signed bytes by passing the returned record through Statement.
 */
#include "crypto/signed_record.h"

#include "crypto/base64.h"
#include "crypto/crypto_errors.h"

namespace velmor {

namespace {

// Sign writes exactly these bytes and Split searches for them, so a space added here would make
// Split miss texts signed before.
constexpr std::string_view kMember = ",\"Signature\":\"";
constexpr std::string_view kEnd = "\"}";

// The tag is part of the signed bytes, so changing one invalidates the existing signatures of its
// kind.
const char* Tag(SignedKind kind) {
    switch (kind) {
        case SignedKind::VersionAnswer:
            return "velmor signed version answer 1";
        case SignedKind::HotfixAnswer:
            return "velmor signed hot-fix answer 1";
        case SignedKind::Manifest:
            return "velmor signed manifest 1";
    }
    return "";
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

const char* SignedRecord::KindName(SignedKind kind) {
    switch (kind) {
        case SignedKind::VersionAnswer:
            return "version answer";
        case SignedKind::HotfixAnswer:
            return "hot-fix answer";
        case SignedKind::Manifest:
            return "manifest";
    }
    return "";
}

std::string SignedRecord::Statement(SignedKind kind, std::string_view record) {
    std::string statement = Tag(kind);
    statement += '\n';
    statement += record;
    return statement;
}

std::string SignedRecord::Sign(SignedKind kind, std::string_view record,
                               const Ed25519PrivateKey& key) {
    // An empty object is refused because the appended member starts with a comma, which would give
    // "{,".
    if (record.size() < 2 || record.front() != '{' || record.back() != '}' || record == "{}")
        throw CryptoError("only a JSON object with members can carry a signature");
    std::string signature = key.Sign(Statement(kind, record));
    std::string text(record.substr(0, record.size() - 1));
    text += kMember;
    text += Base64::ToBase64String(AsBytes(signature));
    text += kEnd;
    return text;
}

std::optional<SignedRecord::Parts> SignedRecord::Split(std::string_view text) {
    text = TrimEnd(text);
    if (!text.ends_with(kEnd))
        return std::nullopt;
    // The last match is taken, so the same text earlier in the record stays part of the record.
    size_t member = text.rfind(kMember);
    if (member == std::string_view::npos)
        return std::nullopt;
    size_t begin = member + kMember.size();
    std::string_view signature = text.substr(begin, text.size() - kEnd.size() - begin);
    // If the member's last quote is also the quote of the ending, the length above wraps round and
    // the piece is "}", which is refused here.
    for (char c : signature)
        if (!IsBase64Character(c))
            return std::nullopt;
    Parts parts;
    parts.record.assign(text.substr(0, member));
    parts.record += '}';
    parts.signature.assign(signature);
    return parts;
}

}  // namespace velmor
