#include <gtest/gtest.h>
#include <openssl/pem.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "crypto/crypto_errors.h"
#include "crypto/rsa_helper.h"
#include "crypto/rsa_key.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

// Two different pairs, as in a real build: the peer's (sendKey is its public half) and the
// game's own (reciveKey is its private half).
struct KeyPairs {
    RsaKey peer = RsaKey::Generate(1024);
    RsaKey game = RsaKey::Generate(1024);
};

const KeyPairs& Pairs() {
    static const KeyPairs pairs;
    return pairs;
}

class RSAHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RSAHelper::SetSendKey(Pairs().peer.ToXml(RsaKey::Part::Public));
        RSAHelper::SetReciveKey(Pairs().game.ToXml(RsaKey::Part::Private));
    }
};

void WritePem(const RsaKey& key, const std::filesystem::path& path, bool privatePart) {
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    const int ok =
        privatePart ? PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr)
                    : PEM_write_PUBKEY(file, key.get());
    std::fclose(file);
    ASSERT_EQ(ok, 1);
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary).write(content.data(), content.size());
}

int Shell(const std::string& command) {
    return std::system((command + " 2>&1").c_str());
}

TEST(RsaKey, XmlKeyTextHasTheUsualLengthsAndReadsBack) {
    const std::string publicXml = Pairs().game.ToXml(RsaKey::Part::Public);
    const std::string privateXml = Pairs().game.ToXml(RsaKey::Part::Private);
    EXPECT_EQ(publicXml.size(), 243u);
    EXPECT_EQ(privateXml.size(), 915u);
    EXPECT_EQ(publicXml.rfind("<RSAKeyValue><Modulus>", 0), 0u);
    EXPECT_NE(publicXml.find("<Exponent>AQAB</Exponent>"), std::string::npos);
    EXPECT_EQ(RsaKey::FromXml(privateXml, RsaKey::Part::Private).ToXml(RsaKey::Part::Private),
              privateXml);
    EXPECT_EQ(RsaKey::FromXml(privateXml, RsaKey::Part::Public).ToXml(RsaKey::Part::Public),
              publicXml);
}

TEST(RsaKey, ErrorsNameTheMissingElementAndNeverQuoteTheText) {
    const std::string privateXml = Pairs().game.ToXml(RsaKey::Part::Private);
    for (const char* element : {"Modulus", "Exponent", "P", "Q", "DP", "DQ", "InverseQ", "D"}) {
        const std::string open = std::string("<") + element + ">";
        const std::string close = std::string("</") + element + ">";
        std::string text = privateXml;
        const std::size_t start = text.find(open);
        ASSERT_NE(start, std::string::npos) << element;
        text.erase(start, text.find(close) + close.size() - start);
        try {
            RsaKey::FromXml(text, RsaKey::Part::Private);
            ADD_FAILURE() << "a key without " << element;
        } catch (const CryptoError& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + std::string(element) + "\""),
                      std::string::npos)
                << error.what();
        }
    }
    const std::string truncated = privateXml.substr(0, 600);
    try {
        RsaKey::FromXml(truncated, RsaKey::Part::Private);
        ADD_FAILURE() << "a truncated key was read";
    } catch (const CryptoError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("well-formed"), std::string::npos) << message;
        EXPECT_EQ(message.find(truncated.substr(300, 20)), std::string::npos) << message;
    }
    EXPECT_THROW(RSAHelper::SetReciveKey(Pairs().game.ToXml(RsaKey::Part::Public)), CryptoError);
}

TEST_F(RSAHelperTest, OneBlockHoldsAtMost117Utf8Bytes) {
    EXPECT_EQ(RSAHelper::RSAEncrypt("").size(), 128u);
    EXPECT_EQ(RSAHelper::RSAEncrypt(std::string(117, 'a')).size(), 128u);
    EXPECT_THROW(RSAHelper::RSAEncrypt(std::string(118, 'a')), CryptoError);
    std::string euros;
    for (int k = 0; k < 39; ++k)
        euros += "€";
    EXPECT_EQ(RSAHelper::RSAEncrypt(euros).size(), 128u);
    EXPECT_THROW(RSAHelper::RSAEncrypt(euros + "a"), CryptoError);
    EXPECT_THROW(RSAHelper::RSAEncrypt(OptionalText{}), ArgumentNullError);
}

TEST_F(RSAHelperTest, BlocksForThePeerAreNotReadableWithTheGamesKey) {
    const Bytes first = RSAHelper::RSAEncrypt("hello peer");
    EXPECT_NE(RSAHelper::RSAEncrypt("hello peer"), first);
    EXPECT_THROW(RSAHelper::RSADecrypt(first), CryptoError);
}

TEST_F(RSAHelperTest, BlocksUnderTheGamesPublicHalfComeBack) {
    RSAHelper::SetSendKey(Pairs().game.ToXml(RsaKey::Part::Public));
    for (const std::string text : {"", "plain", "ünïcödé 漢字 😀"}) {
        EXPECT_EQ(RSAHelper::RSADecrypt(RSAHelper::RSAEncrypt(text)), text);
    }
}

TEST_F(RSAHelperTest, BlocksOfTheWrongLengthOrNullFail) {
    const Bytes block = RSAHelper::RSAEncrypt("x");
    EXPECT_THROW(RSAHelper::RSADecrypt(Bytes(block.begin(), block.end() - 1)), CryptoError);
    EXPECT_THROW(RSAHelper::RSADecrypt(Bytes{}), CryptoError);
    EXPECT_THROW(RSAHelper::RSADecrypt(OptionalBytes{}), ArgumentNullError);
}

TEST_F(RSAHelperTest, SpeaksPkcs1WithTheOpenSslCommandLine) {
    test::TempDir dir;
    WritePem(Pairs().game, dir / "game_public.pem", false);
    WritePem(Pairs().peer, dir / "peer_private.pem", true);
    const std::string message = "from the peer: ünïcödé";
    WriteFile(dir / "message.txt", message);

    ASSERT_EQ(Shell("openssl pkeyutl -encrypt -pubin -inkey " + (dir / "game_public.pem").string() +
                    " -pkeyopt rsa_padding_mode:pkcs1 -in " + (dir / "message.txt").string() +
                    " -out " + (dir / "to_game.bin").string()),
              0);
    EXPECT_EQ(RSAHelper::RSADecrypt(ReadFile(dir / "to_game.bin")), message);

    const Bytes toPeer = RSAHelper::RSAEncrypt("from the game: 漢字");
    WriteFile(dir / "to_peer.bin", std::string(toPeer.begin(), toPeer.end()));
    ASSERT_EQ(Shell("openssl pkeyutl -decrypt -inkey " + (dir / "peer_private.pem").string() +
                    " -pkeyopt rsa_padding_mode:pkcs1 -in " + (dir / "to_peer.bin").string() +
                    " -out " + (dir / "from_game.txt").string()),
              0);
    const Bytes plain = ReadFile(dir / "from_game.txt");
    EXPECT_EQ(std::string(plain.begin(), plain.end()), "from the game: 漢字");
}

}  // namespace
}  // namespace velmor
