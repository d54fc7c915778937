#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "crypto/base64.h"
#include "crypto/crypto_errors.h"

namespace velmor {
namespace {

const Bytes kFbFf{0xFB, 0xFF};

TEST(Base64, WritersGiveTheUrlSafeAndTheStandardForm) {
    EXPECT_EQ(Base64::ToBase64ForUrlString(kFbFf), "-_8");
    EXPECT_EQ(Base64::ToBase64String(kFbFf), "+/8=");
    EXPECT_EQ(Base64::ToBase64ForUrlString(Bytes{}), "");
    EXPECT_EQ(Base64::ToBase64String(Bytes{}), "");
    EXPECT_EQ(Base64::ToBase64String(Bytes{'f', 'o', 'o', 'b'}), "Zm9vYg==");
    EXPECT_EQ(Base64::ToBase64ForUrlString(Bytes{'f', 'o', 'o', 'b', 'a'}), "Zm9vYmE");
    EXPECT_EQ(Base64::ToBase64String(Bytes{'f', 'o', 'o', 'b', 'a', 'r'}), "Zm9vYmFy");
}

TEST(Base64, ReaderAcceptsEitherAlphabetAnyPaddingAndSkipsTheRest) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& text :
         {std::string("-_8"), std::string("+/8="), std::string("+/8"), std::string("-_8="),
          std::string("-_ 8\n"), std::string("-_8==="), std::string("=-=_=8="),
          std::string("-\r\n_\t8"), bom + "-_8", std::string("-_é8"), std::string("+_8")}) {
        EXPECT_EQ(Base64::FromBase64ForUrlString(text), kFbFf) << text;
        EXPECT_EQ(Base64::FromBase64String(text), kFbFf) << text;
    }
}

TEST(Base64, TextWithoutBase64CharactersReadsAsNothing) {
    for (std::string text : {"", "=", "====", " \r\n\t", "!@#$%^&*()", "\xE2\x82\xAC"}) {
        EXPECT_TRUE(Base64::FromBase64ForUrlString(text).empty()) << text;
    }
}

TEST(Base64, OneCharacterTooManyIsAFormatError) {
    for (std::string text : {"A", "AAAAA", "-_8A=B", "QUJD R"}) {
        EXPECT_THROW(Base64::FromBase64ForUrlString(text), FormatError) << text;
    }
}

TEST(Base64, NullArgumentsFail) {
    EXPECT_THROW(Base64::FromBase64ForUrlString(OptionalText{}), ArgumentNullError);
    EXPECT_THROW(Base64::FromBase64String(OptionalText{}), ArgumentNullError);
    EXPECT_THROW(Base64::ToBase64ForUrlString(OptionalBytes{}), ArgumentNullError);
    EXPECT_THROW(Base64::ToBase64String(OptionalBytes{}), ArgumentNullError);
}

TEST(Base64, AnyBytesSurviveTheUrlSafeWriterAndTheReader) {
    std::mt19937 random(4648);
    for (std::size_t n = 0; n < 300; ++n) {
        Bytes bytes(n);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        const std::string text = Base64::ToBase64ForUrlString(bytes);
        EXPECT_EQ(text.find_first_of("=+/"), std::string::npos);
        EXPECT_EQ(Base64::FromBase64ForUrlString(text), bytes) << n;
        EXPECT_EQ(Base64::FromBase64String(Base64::ToBase64String(bytes)), bytes) << n;
    }
}

TEST(Base64, LineBreaksAnywhereDoNotChangeTheBytes) {
    Bytes bytes(1000);
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<std::uint8_t>(k * 7);
    const std::string text = Base64::ToBase64String(bytes);
    for (std::size_t every : {1, 3, 64, 76}) {
        std::string broken;
        for (std::size_t k = 0; k < text.size(); ++k) {
            broken += text[k];
            if ((k + 1) % every == 0)
                broken += "\r\n";
        }
        EXPECT_EQ(Base64::FromBase64ForUrlString(broken), bytes) << every;
    }
}

TEST(Base64, TheDecodeTableReadsAsItsRule) {
    ASSERT_EQ(Base64::base64.size(), 128u);
    for (int code = 0; code < 128; ++code) {
        const char c = static_cast<char>(code);
        const char entry = Base64::base64[code];
        if (std::isalnum(static_cast<unsigned char>(c))) {
            EXPECT_EQ(entry, c);
        } else if (c == '+' || c == '-') {
            EXPECT_EQ(entry, '+');
        } else if (c == '/' || c == '_') {
            EXPECT_EQ(entry, '/');
        } else {
            EXPECT_EQ(entry, '=') << code;
        }
    }
}

}  // namespace
}  // namespace velmor
