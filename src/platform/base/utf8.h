#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace velmor::utf8 {

using ByteView = std::span<const std::uint8_t>;

// One step over UTF-8 bytes: a code point, or an ill-formed sequence whose length is
// its maximal subpart (so that each such subpart stands for one U+FFFD).
struct Step {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

Step Next(ByteView bytes, std::size_t pos);

// Length of the longest well-formed prefix of bytes.
std::size_t ValidPrefix(ByteView bytes);

// The bytes as text: each maximal ill-formed subpart becomes one U+FFFD.
std::string DecodeLossy(ByteView bytes);

namespace checker_tables {

enum State : std::uint8_t {
    kAccept,
    kNeed1,
    kNeed2,
    kNeed3,
    kAfterE0,
    kAfterED,
    kAfterF0,
    kAfterF4,
    kReject,
    kStates
};
enum Class : std::uint8_t {
    kAscii,
    kCont80,
    kCont90,
    kContA0,
    kBad,
    kLead2,
    kLeadE0,
    kLead3,
    kLeadED,
    kLeadF0,
    kLead4,
    kLeadF4,
    kClasses
};
using Transitions = std::array<std::array<std::uint8_t, kClasses>, kStates>;

constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned b = 0; b < 256; ++b) {
        classes[b] = b < 0x80    ? kAscii
                     : b < 0x90  ? kCont80
                     : b < 0xA0  ? kCont90
                     : b < 0xC0  ? kContA0
                     : b < 0xC2  ? kBad
                     : b < 0xE0  ? kLead2
                     : b == 0xE0 ? kLeadE0
                     : b == 0xED ? kLeadED
                     : b < 0xF0  ? kLead3
                     : b == 0xF0 ? kLeadF0
                     : b < 0xF4  ? kLead4
                     : b == 0xF4 ? kLeadF4
                                 : kBad;
    }
    return classes;
}

constexpr Transitions MakeTransitions() {
    Transitions next{};
    for (auto& row : next)
        row.fill(kReject);
    next[kAccept][kAscii] = kAccept;
    next[kAccept][kLead2] = kNeed1;
    next[kAccept][kLeadE0] = kAfterE0;
    next[kAccept][kLead3] = kNeed2;
    next[kAccept][kLeadED] = kAfterED;
    next[kAccept][kLeadF0] = kAfterF0;
    next[kAccept][kLead4] = kNeed3;
    next[kAccept][kLeadF4] = kAfterF4;
    for (std::uint8_t c : {kCont80, kCont90, kContA0}) {
        next[kNeed1][c] = kAccept;
        next[kNeed2][c] = kNeed1;
        next[kNeed3][c] = kNeed2;
    }
    next[kAfterE0][kContA0] = kNeed1;
    next[kAfterED][kCont80] = next[kAfterED][kCont90] = kNeed1;
    next[kAfterF0][kCont90] = next[kAfterF0][kContA0] = kNeed2;
    next[kAfterF4][kCont80] = kNeed2;
    return next;
}

inline constexpr std::array<std::uint8_t, 256> kClass = MakeClasses();
inline constexpr Transitions kNext = MakeTransitions();

}  // namespace checker_tables

// Answers whether a stream of bytes fed one at a time is well-formed UTF-8: a table-driven
// automaton cheap enough to run alongside a byte loop that is bound by a longer chain.
class Checker {
  public:
    void Feed(std::uint8_t byte) {
        state_ = checker_tables::kNext[state_][checker_tables::kClass[byte]];
    }
    bool wellFormed() const { return state_ == checker_tables::kAccept; }

  private:
    std::uint8_t state_ = checker_tables::kAccept;
};

}  // namespace velmor::utf8
