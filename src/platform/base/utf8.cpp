/*
 * Decodes UTF-8 strictly and turns broken input into replacement characters. Next judges one
 * sequence, ValidPrefix finds how far the input is well formed, and DecodeLossy alternates the
 * two: it copies a valid stretch whole, then puts one replacement for the broken piece that Next
 * measures.
 */
#include "platform/base/utf8.h"

#include <cstdint>
#include <cstring>

namespace velmor::utf8 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// The allowed range of the byte after a lead byte; the others are plain continuations.
struct LeadRule {
    std::size_t length;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};

// The narrowed second bytes shut out overlong forms (after E0 and F0), surrogates (after ED) and
// values above 10FFFF (after F4). Length 0 marks a byte that cannot lead.
LeadRule RuleFor(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3, 0x80, 0xBF};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4, 0x80, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// memcpy allows a read from any alignment, and the mask tests the top bit of all eight bytes at
// once, whatever the byte order.
bool AllAscii8(const std::uint8_t* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

}  // namespace

// `pos` must be below the size. The step's length is at least 1 even on failure, so a caller
// always moves forward.
Step Next(ByteView bytes, std::size_t pos) {
    const std::uint8_t lead = bytes[pos];
    if (lead < 0x80)
        return {lead, 1, true};
    const LeadRule rule = RuleFor(lead);
    if (rule.length == 0)
        return {0xFFFD, 1, false};
    // Keeps the lead's payload bits. For E2 82 AC the mask is 0F, giving 2, then 82, then 20AC as
    // each later byte adds six bits.
    char32_t cp = lead & (0xFF >> (rule.length + 1));
    for (std::size_t k = 1; k < rule.length; ++k) {
        if (pos + k >= bytes.size())
            return {0xFFFD, k, false};
        const std::uint8_t b = bytes[pos + k];
        const bool inRange =
            k == 1 ? (b >= rule.secondLow && b <= rule.secondHigh) : IsContinuation(b);
        // The offending byte is not counted, so it is read again as a possible lead: E2 82 41
        // fails with length 2 and the "A" survives.
        if (!inRange)
            return {0xFFFD, k, false};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, rule.length, true};
}

// Skips ASCII eight bytes at a time and checks the common two- and three-byte forms inline;
// only what fails them goes through Next().
std::size_t ValidPrefix(ByteView bytes) {
    const std::uint8_t* s = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t pos = 0;
    while (pos < n) {
        while (pos + 8 <= n && AllAscii8(s + pos))
            pos += 8;
        if (pos == n)
            break;
        const std::uint8_t lead = s[pos];
        if (lead < 0x80) {
            ++pos;
        } else if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < n && IsContinuation(s[pos + 1])) {
            pos += 2;
        } else if (lead >= 0xE1 && lead <= 0xEC && pos + 2 < n && IsContinuation(s[pos + 1]) &&
                   IsContinuation(s[pos + 2])) {
            pos += 3;
        } else {
            // E0, ED to EF and the four-byte leads come here too, along with anything malformed or
            // cut off.
            const Step step = Next(bytes, pos);
            if (!step.valid)
                break;
            pos += step.length;
        }
    }
    return pos;
}

std::string DecodeLossy(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t valid = ValidPrefix(bytes.subspan(pos));
        text.append(reinterpret_cast<const char*>(bytes.data() + pos), valid);
        pos += valid;
        if (pos == bytes.size())
            break;
        // ValidPrefix stopped before the end, so Next fails at this position and its length is
        // that of the broken piece.
        text.append(kReplacement);
        pos += Next(bytes, pos).length;
    }
    return text;
}

}  // namespace velmor::utf8
