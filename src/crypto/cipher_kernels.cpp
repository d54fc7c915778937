#include "crypto/cipher_kernels.h"

#include "platform/base/utf8.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace velmor::kernels {
namespace {

// The working box is held in 32-bit entries: byte entries measured 10-15% slower, since the
// loads after a swap then wait on stores to neighbouring entries that share a word.
using Entry = std::uint32_t;

void Rc4Step(Entry* s, unsigned& i, unsigned& j, unsigned& key) {
    i = (i + 1) & 255;
    const Entry si = s[i];
    j = (j + si) & 255;
    const Entry sj = s[j];
    s[i] = sj;
    s[j] = si;
    key = s[(si + sj) & 255];
}

// RCX with the box held `copies` times in a row. Indices j + S[i] and S[i] + S[j] then
// need no reduction mod 256, which takes two operations off the chain that links one
// byte to the next (load S[j], load S[S[i] + S[j]], xor, add into j); each swap writes
// every copy, off that chain.
//
// observe.Feed(c) sees every output byte and runs beside that chain, not on it. The observer
// is taken and returned by value so that its state stays in registers: the byte stores to
// out could alias anything in memory.
template <int copies, bool ascending, class Observer>
Observer RcxMirrored(const KeyBox& box, const std::uint8_t* in, std::uint8_t* out, std::size_t n,
                     Observer observe) {
    static_assert(copies >= 2, "S[i] + S[j] reaches 510");
    alignas(64) Entry t[256 * copies];
    for (unsigned k = 0; k < 256; ++k)
        t[k] = box[k];
    for (int m = 1; m < copies; ++m)
        std::memcpy(t + 256 * m, t, 256 * sizeof(Entry));
    unsigned i = 0;
    unsigned j = 0;
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t p = ascending ? step : n - 1 - step;
        i = (i + 1) & 255;
        const unsigned si = t[i];
        const unsigned j1 = j + si;
        const unsigned a = in[p];
        const unsigned c = a ^ t[si + t[j1]];
        out[p] = static_cast<std::uint8_t>(c);
        observe.Feed(static_cast<std::uint8_t>(c));
        const Entry atA = t[a];
        const Entry atC = t[c];
        for (int m = 0; m < copies; ++m)
            t[a + 256 * m] = atC;
        for (int m = 0; m < copies; ++m)
            t[c + 256 * m] = atA;
        j = (j1 + a + c) & 255;
    }
    return observe;
}

// Four copies measured about 3% faster than two on long data; below this length setting
// them up costs more than that gains.
constexpr std::size_t kFourCopiesFrom = 1024;

template <bool ascending, class Observer>
Observer RcxIn(const KeyBox& box, ByteView in, std::uint8_t* out, Observer observe) {
    if (in.size() >= kFourCopiesFrom) {
        return RcxMirrored<4, ascending>(box, in.data(), out, in.size(), observe);
    }
    return RcxMirrored<2, ascending>(box, in.data(), out, in.size(), observe);
}

struct Ignore {
    void Feed(std::uint8_t) const {}
};

}  // namespace

// Eight keystream bytes are gathered into one word and applied with one load and one store.
void Rc4(const KeyBox& box, ByteView in, std::uint8_t* out) {
    alignas(64) Entry s[256];
    for (unsigned k = 0; k < 256; ++k)
        s[k] = box[k];
    unsigned i = 0;
    unsigned j = 0;
    unsigned key = 0;
    const std::size_t n = in.size();
    std::size_t p = 0;
    static_assert(std::endian::native == std::endian::little, "keystream byte q sits at bits 8q");
    for (; p + 8 <= n; p += 8) {
        std::uint64_t stream = 0;
        for (int q = 0; q < 8; ++q) {
            Rc4Step(s, i, j, key);
            stream |= std::uint64_t{key} << (8 * q);
        }
        std::uint64_t word;
        std::memcpy(&word, in.data() + p, sizeof word);
        word ^= stream;
        std::memcpy(out + p, &word, sizeof word);
    }
    for (; p < n; ++p) {
        Rc4Step(s, i, j, key);
        out[p] = static_cast<std::uint8_t>(in[p] ^ key);
    }
}

void Rcx(const KeyBox& box, ByteView in, std::uint8_t* out, OrderType order) {
    if (order == OrderType::Asc) {
        RcxIn<true>(box, in, out, Ignore{});
    } else {
        RcxIn<false>(box, in, out, Ignore{});
    }
}

bool RcxAscCheckingUtf8(const KeyBox& box, ByteView in, std::uint8_t* out) {
    return RcxIn<true>(box, in, out, utf8::Checker{}).wellFormed();
}

void ThreeRcx(const KeyBox& box, ByteView in, std::uint8_t* out) {
    const ByteView result{out, in.size()};
    Rcx(box, in, out, OrderType::Asc);
    Rcx(box, result, out, OrderType::Desc);
    Rcx(box, result, out, OrderType::Asc);
}

}  // namespace velmor::kernels
