#include <gtest/gtest.h>

#include <random>
#include <string>

#include "crypto/text_encoding.h"
#include "crypto/utf8.h"

namespace velmor {
namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(TextEncoding, Utf8KeepsWellFormedTextAndReplacesTheRest) {
    const TextEncoding utf8 = TextEncoding::Utf8();
    EXPECT_EQ(utf8.GetBytes("aé€😀"), BytesOf("aé€😀"));
    EXPECT_EQ(utf8.GetString(BytesOf("aé€😀")), "aé€😀");
    // One U+FFFD per maximal ill-formed subpart.
    EXPECT_EQ(utf8.GetString(BytesOf("a\xC3(")), "a\uFFFD(");
    EXPECT_EQ(utf8.GetString(BytesOf("\xE2\x82")), "\uFFFD");
    EXPECT_EQ(utf8.GetString(BytesOf("\xC0\xAF")), "\uFFFD\uFFFD");
    EXPECT_EQ(utf8.GetString(BytesOf("\xED\xA0\x80")), "\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(utf8.GetString(BytesOf("\xF4\x90\x80\x80")), "\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(utf8.GetString(BytesOf("\xF0\x9F\x98")), "\uFFFD");
    EXPECT_EQ(utf8.GetBytes("x\xFFy"), BytesOf("x\uFFFDy"));
}

TEST(TextEncoding, AsciiWritesAQuestionMarkPerCodeUnitItCannotEncode) {
    const TextEncoding ascii = TextEncoding::Ascii();
    EXPECT_EQ(ascii.GetBytes("abc"), BytesOf("abc"));
    EXPECT_EQ(ascii.GetBytes("é€"), BytesOf("??"));
    EXPECT_EQ(ascii.GetBytes("😀"), BytesOf("??"));
    EXPECT_EQ(ascii.GetString(BytesOf("a\xC3\xA9")), "a??");
    EXPECT_NE(ascii, TextEncoding::Utf8());
}

// The automaton run beside the cipher must agree with the step-by-step reader.
TEST(Utf8, CheckerAgreesWithTheReader) {
    std::mt19937 random(3629);
    const std::uint8_t interesting[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                        0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE,
                                        0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        Bytes bytes(1 + random() % 12);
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
