/*
 * Checks how UTF-8 and ASCII turn text into bytes and back, including input that they cannot
 * represent.
 */
#include <gtest/gtest.h>

#include <string>

#include "crypto/text_encoding.h"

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
    // After ED only 80 to 9F may follow, so A0 ends the sequence and each byte is replaced alone.
    // F4 90 fails likewise, as it would pass U+10FFFF.
    EXPECT_EQ(utf8.GetString(BytesOf("\xED\xA0\x80")), "\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(utf8.GetString(BytesOf("\xF4\x90\x80\x80")), "\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(utf8.GetString(BytesOf("\xF0\x9F\x98")), "\uFFFD");
    EXPECT_EQ(utf8.GetBytes("x\xFFy"), BytesOf("x\uFFFDy"));
}

TEST(TextEncoding, AsciiWritesAQuestionMarkPerCodeUnitItCannotEncode) {
    const TextEncoding ascii = TextEncoding::Ascii();
    EXPECT_EQ(ascii.GetBytes("abc"), BytesOf("abc"));
    EXPECT_EQ(ascii.GetBytes("é€"), BytesOf("??"));
    // The emoji is two UTF-16 code units and so gives two marks. Decoding counts bytes instead: C3
    // A9 also becomes two.
    EXPECT_EQ(ascii.GetBytes("😀"), BytesOf("??"));
    EXPECT_EQ(ascii.GetString(BytesOf("a\xC3\xA9")), "a??");
    EXPECT_NE(ascii, TextEncoding::Utf8());
}

}  // namespace
}  // namespace velmor
