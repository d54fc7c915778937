#include "platform/base/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmor {
namespace {

std::string Decode(const std::string& bytes) {
    return utf8::DecodeLossy({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

TEST(Utf8, InvalidSequencesBecomeOneReplacementEach) {
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x83\x8F", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x83\x8F"},
        {"a\x80"
         "b",
         "a" + R + "b"},  // lone continuation byte
        {"\xE2\x82", R},  // sequence cut at the end
        {"\xE2\x82"
         "A",
         R + "A"},                            // cut by an ASCII byte
        {"\xC0\xAF", R + R},                  // overlong form
        {"\xED\xA0\x80", R + R + R},          // surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
        {"\xF0\x9F\x83"
         "\xC3\xA9",
         R + "\xC3\xA9"},  // cut four-byte form, then a valid one
        {"\xFF\xFE", R + R},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.text) << c.bytes;
}

// The automaton run beside the cipher must agree with the step-by-step reader.
TEST(Utf8, CheckerAgreesWithTheReader) {
    std::mt19937 random(3629);
    const std::uint8_t interesting[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                        0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE,
                                        0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        std::vector<std::uint8_t> bytes(1 + random() % 12);
        for (auto& b : bytes)
            b = interesting[random() % sizeof interesting];
        utf8::Checker checker;
        for (std::uint8_t b : bytes)
            checker.Feed(b);
        EXPECT_EQ(checker.wellFormed(), utf8::ValidPrefix(bytes) == bytes.size())
            << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace velmor
