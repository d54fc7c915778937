/*
 * Turns bytes into MD5 hex text through OpenSSL, and UTF-8 text into ASCII with a question mark
 * for what does not fit.
 */
#include "boot/md5_digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace velmor {

namespace {

struct FreeDigestContext {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Length of the UTF-8 sequence that starts at `at`, or 0 when it is not a valid one.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    // C0 and C1 could only start overlong forms, and bytes above F4 would pass U+10FFFF, so none
    // of them counts as a lead byte.
    size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                                                   : 0;
    // Checked before the loop, which would otherwise read past the end of a text cut off inside a
    // character.
    if (length == 0 || at + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

}  // namespace

std::string Md5Hex(std::string_view bytes, HexCase hexCase) {
    std::unique_ptr<EVP_MD_CTX, FreeDigestContext> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The chain stops at the first step that fails, and a null context is caught before OpenSSL is
    // handed it.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        throw std::runtime_error("MD5 digest failed");
    const char* digits = hexCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0x3F becomes "3f" or "3F".
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0F]);
    }
    return hex;
}

std::string ToAsciiReplacingOthers(std::string_view utf8) {
    std::string ascii;
    ascii.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            ascii.push_back(utf8[at++]);
            continue;
        }
        size_t length = Utf8SequenceLength(utf8, at);
        ascii.push_back('?');
        // An invalid byte is skipped alone, so the byte after it is read afresh: C3 28 gives "?(",
        // while the valid C3 A9 gives a single "?".
        at += length == 0 ? 1 : length;
    }
    return ascii;
}

}  // namespace velmor
