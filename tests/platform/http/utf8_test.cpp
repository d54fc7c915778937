#include "platform/http/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace velmor {
namespace {

std::string Decode(const std::string& bytes) {
    return DecodeUtf8Lossy({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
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

}  // namespace
}  // namespace velmor
