#include <gtest/gtest.h>

#include <random>
#include <string>

#include "crypto/base64.h"
#include "crypto/crypto_errors.h"
#include "crypto/encryption_creator.h"
#include "crypto/rcx.h"

namespace velmor {
namespace {

constexpr std::string_view kPass =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!";

class EncryptionCreatorTest : public ::testing::Test {
  protected:
    void SetUp() override { EncryptionCreator::SetPassPhrase(kPass); }
};

std::string ReplaceAll(std::string text, char from, char to) {
    for (char& c : text) {
        if (c == from)
            c = to;
    }
    return text;
}

TEST_F(EncryptionCreatorTest, ScriptTextComesBackUnchanged) {
    std::string longScript;
    for (int k = 0; k < 20000; ++k)
        longScript += "local 名前 = \"Grüße 😀\" -- " + std::to_string(k) + "\n";
    for (const std::string& text :
         {std::string("x"), std::string("print('hello')"), std::string("你好，世界"),
          std::string("\xF0\x9F\x98\x80 emoji"), std::string("line\r\nbreaks\n"), longScript}) {
        const std::string secret = EncryptionCreator::GetEncryptBytes(text);
        EXPECT_EQ(secret.find_first_of("=+/\r\n"), std::string::npos);
        EXPECT_EQ(EncryptionCreator::DeEncryptCode(secret), text);
    }
}

TEST_F(EncryptionCreatorTest, TheFormIsUrlSafeBase64OfRcxAscUnderThePassPhrase) {
    const std::string text = "return { hp = 100, name = \"ドラゴン\" }";
    EXPECT_EQ(EncryptionCreator::GetEncryptBytes(text),
              Base64::ToBase64ForUrlString(RCX::Encrypt(text, kPass, OrderType::Asc)));
}

TEST_F(EncryptionCreatorTest, LengthsFollowTheBase64Groups) {
    EXPECT_EQ(EncryptionCreator::GetEncryptBytes("a").size(), 2u);
    EXPECT_EQ(EncryptionCreator::GetEncryptBytes("é").size(), 3u);
    EXPECT_EQ(EncryptionCreator::GetEncryptBytes("abc").size(), 4u);
    EXPECT_EQ(EncryptionCreator::GetEncryptBytes("€").size(), 4u);
}

TEST_F(EncryptionCreatorTest, OtherSpellingsOfTheSameTextDecipherAlike) {
    const std::string text = "local t = {} -- ünïcode";
    const std::string secret = EncryptionCreator::GetEncryptBytes(text);
    std::string broken;
    for (std::size_t k = 0; k < secret.size(); ++k) {
        broken += secret[k];
        if (k % 5 == 4)
            broken += "\r\n ";
    }
    const std::string padding(secret.size() % 4 == 0 ? 0 : 4 - secret.size() % 4, '=');
    for (const std::string& spelling :
         {secret + padding, ReplaceAll(ReplaceAll(secret, '-', '+'), '_', '/'), broken,
          "\xEF\xBB\xBF" + secret + "\n"}) {
        EXPECT_EQ(EncryptionCreator::DeEncryptCode(spelling), text) << spelling;
    }
}

TEST_F(EncryptionCreatorTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const Bytes notUtf8{0xC3, 0x28, 'a', 0xFF};
    const std::string secret =
        Base64::ToBase64ForUrlString(RCX::Encrypt(notUtf8, kPass, OrderType::Asc));
    EXPECT_EQ(EncryptionCreator::DeEncryptCode(secret), "\uFFFD(a\uFFFD");
}

TEST_F(EncryptionCreatorTest, AnotherPassPhraseGivesOtherTextWithoutError) {
    const std::string text = "print('secret plan')";
    const std::string secret = EncryptionCreator::GetEncryptBytes(text);
    EncryptionCreator::SetPassPhrase("another pass phrase");
    std::string plain;
    EXPECT_NO_THROW(plain = EncryptionCreator::DeEncryptCode(secret));
    EXPECT_NE(plain, text);
}

TEST_F(EncryptionCreatorTest, FailuresPassToTheCaller) {
    auto paramNameOf = [](auto call) {
        try {
            call();
        } catch (const ArgumentNullError& error) {
            return error.paramName();
        }
        return std::string("no ArgumentNullError");
    };
    EXPECT_EQ(paramNameOf([] { EncryptionCreator::GetEncryptBytes(""); }), "data");
    EXPECT_EQ(paramNameOf([] { EncryptionCreator::GetEncryptBytes(OptionalText{}); }), "data");
    EXPECT_EQ(paramNameOf([] { EncryptionCreator::DeEncryptCode(""); }), "data");
    EXPECT_EQ(paramNameOf([] { EncryptionCreator::DeEncryptCode(" ==\n"); }), "data");
    EXPECT_EQ(paramNameOf([] { EncryptionCreator::SetPassPhrase(""); }), "pass");
    EXPECT_THROW(EncryptionCreator::DeEncryptCode(OptionalText{}), ArgumentNullError);
    EXPECT_THROW(EncryptionCreator::DeEncryptCode("A"), FormatError);
    EXPECT_THROW(EncryptionCreator::DeEncryptCode("abcde"), FormatError);
}

}  // namespace
}  // namespace velmor
