/*
 * Converts between bytes and Base64 text in the standard and URL alphabets. Encoding turns 12 bits
 * at a time into two characters through a table built once per alphabet. Both decoding directions
 * share one routine, which skips characters outside its table and writes into a buffer sized
 * beforehand for the longest possible result. The exact variant adds strictness by encoding the
 * result again and comparing.
 */
#include "crypto/base64.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "crypto/base64_decoder.h"
#include "crypto/crypto_errors.h"

namespace velmor {
namespace {

constexpr std::string_view kStandardAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Sextets stay below 64, so this bit never occurs in a real value.
constexpr std::uint8_t kSkip = 0x80;

static_assert(Base64::base64.size() == 128);

// Sextet value of every byte, or kSkip. Built from the decode table, so the two can never
// disagree; bytes from 128 up (the parts of non-ASCII characters) are skipped.
constexpr std::array<std::uint8_t, 256> MakeSextets() {
    std::array<std::uint8_t, 256> sextets{};
    for (auto& s : sextets)
        s = kSkip;
    for (std::size_t code = 0; code < Base64::base64.size(); ++code) {
        const char entry = Base64::base64[code];
        if (entry != '=')
            sextets[code] = static_cast<std::uint8_t>(kStandardAlphabet.find(entry));
    }
    return sextets;
}
constexpr std::array<std::uint8_t, 256> kSextets = MakeSextets();

// Two output characters for every 12 bits, so each 3-byte group costs two lookups.
using PairTable = std::array<std::uint16_t, 4096>;

PairTable MakePairs(std::string_view alphabet) {
    PairTable pairs{};
    for (unsigned v = 0; v < pairs.size(); ++v) {
        const char two[2] = {alphabet[v >> 6], alphabet[v & 63]};
        // Copying the two characters as bytes keeps their order in memory the same on any byte
        // order; Encode copies them out the same way.
        std::memcpy(&pairs[v], two, 2);
    }
    return pairs;
}

std::string Encode(ByteView in, std::string_view alphabet, const PairTable& pairs, bool pad) {
    const std::size_t whole = in.size() / 3;
    const std::size_t rest = in.size() % 3;
    // The '=' fill doubles as the padding, since only data characters are overwritten. Four input
    // bytes leave a rest of 1, giving 8 characters with padding and 6 without.
    std::string out(whole * 4 + (rest == 0 ? 0 : pad ? 4 : rest + 1), '=');
    const std::uint8_t* src = in.data();
    char* dst = out.data();
    for (std::size_t g = 0; g < whole; ++g, src += 3, dst += 4) {
        const std::uint32_t v = (std::uint32_t{src[0]} << 16) | (src[1] << 8) | src[2];
        std::memcpy(dst, &pairs[v >> 12], 2);
        std::memcpy(dst + 2, &pairs[v & 0xFFF], 2);
    }
    if (rest != 0) {
        // Missing low bits count as zero: the single byte 0x4D gives sextets 19 and 16, hence
        // "TQ".
        const std::uint32_t v = (std::uint32_t{src[0]} << 16) | (rest == 2 ? src[1] << 8 : 0);
        dst[0] = alphabet[v >> 18];
        dst[1] = alphabet[(v >> 12) & 63];
        if (rest == 2)
            dst[2] = alphabet[(v >> 6) & 63];
    }
    return out;
}

void Put3(std::uint32_t group, std::uint8_t* dst) {
    dst[0] = static_cast<std::uint8_t>(group >> 16);
    dst[1] = static_cast<std::uint8_t>(group >> 8);
    dst[2] = static_cast<std::uint8_t>(group);
}

// Null is refused, while an empty input passes and encodes to an empty string.
ByteView RequireInput(const OptionalBytes& input) {
    if (!input)
        throw ArgumentNullError("input");
    return *input;
}

Bytes Decode(std::string_view text) {
    Bytes out(base64_decoder::MaxDecodedSize(text.size()));
    out.resize(base64_decoder::DecodeInto(text, out.data()));
    return out;
}

}  // namespace

namespace base64_decoder {

// An upper bound that DecodeInto relies on, as it does no bounds check on out. Seven characters
// give 1 * 3 + 2 = 5 bytes, which is exact; skipped characters only make the result shorter.
std::size_t MaxDecodedSize(std::size_t textLength) {
    return textLength / 4 * 3 + 2;
}

// Reads four characters at a time while all four are Base64 characters (the common case),
// and one at a time around anything that is skipped.
std::size_t DecodeInto(std::string_view text, std::uint8_t* out) {
    const auto* src = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t n = text.size();
    std::uint8_t* dst = out;
    std::uint32_t group = 0;
    unsigned held = 0;
    std::size_t p = 0;
    while (p < n) {
        // Four characters may be taken at once only when no sextets are held over, or the groups
        // would shift.
        if (held == 0) {
            while (p + 4 <= n) {
                const std::uint32_t a = kSextets[src[p]], b = kSextets[src[p + 1]],
                                    c = kSextets[src[p + 2]], d = kSextets[src[p + 3]];
                // One test covers all four, because a single skipped character sets the bit in the
                // combined value. The loop below then goes character by character until a group is
                // complete again.
                if ((a | b | c | d) & kSkip)
                    break;
                Put3((a << 18) | (b << 12) | (c << 6) | d, dst);
                dst += 3;
                p += 4;
            }
            if (p == n)
                break;
        }
        const std::uint8_t v = kSextets[src[p++]];
        if (v & kSkip)
            continue;
        group = (group << 6) | v;
        if (++held == 4) {
            Put3(group, dst);
            dst += 3;
            held = 0;
        }
    }
    // A lone sextet has 6 bits, too few for a byte.
    if (held == 1)
        throw FormatError(
            "the text is not Base64: its count of Base64 characters leaves 1 when divided by 4");
    if (held >= 2) {
        // Moves the held sextets to the top of the 24-bit group, as if zeros followed. Two sextets
        // yield one byte and three yield two; the 4 or 2 bits left over are dropped without a
        // check.
        group <<= 6 * (4 - held);
        *dst++ = static_cast<std::uint8_t>(group >> 16);
        if (held == 3)
            *dst++ = static_cast<std::uint8_t>(group >> 8);
    }
    return static_cast<std::size_t>(dst - out);
}

}  // namespace base64_decoder

std::string Base64::ToBase64String(OptionalBytes input) {
    static const PairTable pairs = MakePairs(kStandardAlphabet);
    return Encode(RequireInput(input), kStandardAlphabet, pairs, true);
}

std::string Base64::ToBase64ForUrlString(OptionalBytes input) {
    static const PairTable pairs = MakePairs(kUrlAlphabet);
    return Encode(RequireInput(input), kUrlAlphabet, pairs, false);
}

Bytes Base64::FromBase64ForUrlString(OptionalText base64ForUrlInput) {
    if (!base64ForUrlInput)
        throw ArgumentNullError("base64ForUrlInput");
    return Decode(*base64ForUrlInput);
}

Bytes Base64::FromBase64String(OptionalText base64) {
    if (!base64)
        throw ArgumentNullError("base64");
    return Decode(*base64);
}

std::optional<Bytes> Base64::FromExactBase64String(std::string_view base64) {
    Bytes bytes;
    try {
        bytes = Decode(base64);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    // Refuses text that decodes but is not the standard padded form, such as one with skipped
    // characters or with leftover bits set: "TR" and "TQ" both decode to 0x4D, which encodes as
    // "TQ==".
    if (ToBase64String(ByteView(bytes)) != base64)
        return std::nullopt;
    return bytes;
}

}  // namespace velmor
