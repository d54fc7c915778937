/*
 * Converts text to bytes and back, with each public method choosing the UTF-8 or ASCII path by the
 * kind. The UTF-8 path replaces ill-formed sequences in both directions. The ASCII path writes one
 * code point at a time but reads one byte at a time, so text outside ASCII does not survive a
 * round trip.
 */
#include "crypto/text_encoding.h"

#include "platform/base/utf8.h"

namespace velmor {
namespace {

Bytes Utf8Bytes(std::string_view text) {
    const ByteView bytes = AsBytes(text);
    // Well-formed text is copied directly; the repaired copy is built only when needed.
    if (utf8::ValidPrefix(bytes) == bytes.size())
        return Bytes(bytes.begin(), bytes.end());
    const std::string clean = utf8::DecodeLossy(bytes);
    const ByteView cleanBytes = AsBytes(clean);
    return Bytes(cleanBytes.begin(), cleanBytes.end());
}

Bytes AsciiBytes(std::string_view text) {
    const ByteView bytes = AsBytes(text);
    Bytes out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const utf8::Step step = utf8::Next(bytes, pos);
        pos += step.length;
        if (step.valid && step.codePoint < 0x80) {
            out.push_back(static_cast<std::uint8_t>(step.codePoint));
        } else {
            // U+00E9 gives one "?", U+1F600 gives two, and an ill-formed step gives one.
            const bool twoCodeUnits = step.valid && step.codePoint >= 0x10000;
            out.insert(out.end(), twoCodeUnits ? 2 : 1, '?');
        }
    }
    return out;
}

std::string AsciiString(ByteView bytes) {
    std::string text(bytes.size(), '?');
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] < 0x80)
            text[k] = static_cast<char>(bytes[k]);
    }
    return text;
}

}  // namespace

std::string_view TextEncoding::name() const {
    return kind_ == Kind::Utf8 ? "utf-8" : "us-ascii";
}

Bytes TextEncoding::GetBytes(std::string_view text) const {
    return kind_ == Kind::Utf8 ? Utf8Bytes(text) : AsciiBytes(text);
}

std::string TextEncoding::GetString(ByteView bytes) const {
    return kind_ == Kind::Utf8 ? utf8::DecodeLossy(bytes) : AsciiString(bytes);
}

}  // namespace velmor
