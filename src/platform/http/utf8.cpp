/*
 * Turns arbitrary bytes into valid UTF-8 by copying well-formed sequences and putting one U+FFFD
 * in place of each malformed stretch. DecodeUtf8Lossy walks the input once, and Classify tells it
 * how many continuation bytes a lead byte needs and how the first of them is bounded.
 */
#include "platform/http/utf8.h"

namespace velmor {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

struct LeadByte {
    int continuations;  // -1: not a lead byte
    uint8_t lower;      // range of the first continuation byte
    uint8_t upper;
};

// Excludes overlong forms, surrogates and code points above U+10FFFF by narrowing
// the range of the first continuation byte.
LeadByte Classify(uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {1, 0x80, 0xBF};
    if (b == 0xE0)
        return {2, 0xA0, 0xBF};
    if (b == 0xED)
        return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {2, 0x80, 0xBF};
    if (b == 0xF0)
        return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {3, 0x80, 0xBF};
    if (b == 0xF4)
        return {3, 0x80, 0x8F};
    return {-1, 0, 0};
}

}  // namespace

std::string DecodeUtf8Lossy(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        uint8_t b = bytes[i];
        if (b < 0x80) {
            text.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        LeadByte lead = Classify(b);
        size_t end = i + 1;
        int seen = 0;
        uint8_t lower = lead.lower, upper = lead.upper;
        // The narrowed range holds for the first continuation byte alone, so it widens to 80..BF
        // after one match. For E2 82 41 the loop takes 82 and stops at 41: one U+FFFD is written
        // and 41 is read next as "A".
        while (seen < lead.continuations && end < bytes.size() && bytes[end] >= lower &&
               bytes[end] <= upper) {
            ++end;
            ++seen;
            lower = 0x80;
            upper = 0xBF;
        }
        if (lead.continuations > 0 && seen == lead.continuations)
            text.append(reinterpret_cast<const char*>(bytes.data() + i), end - i);
        else
            text.append(kReplacement);
        i = end;
    }
    return text;
}

}  // namespace velmor
