// Ed25519 keys, SHA-256 and the signed form of records: what the publisher signs and a
// shell verifies.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>

#include "crypto/base64.h"
#include "crypto/content_keys.h"
#include "crypto/crypto_errors.h"
#include "crypto/ed25519_private_key.h"
#include "crypto/sha256.h"
#include "crypto/signed_record.h"

namespace velmor {
namespace {

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

TEST(Sha256, GivesTheStandardDigestWhateverThePieces) {
    EXPECT_EQ(Sha256::HexOf(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const std::string text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    Sha256 pieces;
    for (size_t at = 0; at < text.size(); at += 7)
        pieces.Update(text.data() + at, std::min<size_t>(7, text.size() - at));
    EXPECT_EQ(pieces.HexDigest(),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_THROW(pieces.Update("x", 1), CryptoError);
}

TEST(Sha256, KnowsTheFormOfItsDigests) {
    const std::string good(64, 'a');
    EXPECT_TRUE(Sha256::IsHexDigest(good));
    for (const std::string& bad : {std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'A'),
                                   std::string(63, 'a') + "g", std::string()})
        EXPECT_FALSE(Sha256::IsHexDigest(bad)) << bad;
}

// RFC 8032, section 7.1, test 1: the key is read from its PKCS#8 PEM form.
TEST(Ed25519, SignsAsTheStandardSaysWithAKeyReadFromPem) {
    const std::string pem =
        "-----BEGIN PRIVATE KEY-----\n"
        "MC4CAQAwBQYDK2VwBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g\n"
        "-----END PRIVATE KEY-----\n";
    auto key = Ed25519PrivateKey::FromPem(pem);
    EXPECT_EQ(key.PublicKey().ToText(), "ed25519 11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");
    std::string signature = key.Sign("");
    EXPECT_EQ(signature,
              FromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
                      "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"));
    EXPECT_TRUE(key.PublicKey().Verifies("", signature));
    EXPECT_FALSE(key.PublicKey().Verifies("x", signature));
    EXPECT_EQ(Ed25519PrivateKey::FromPem(key.ToPem()).Sign("message"), key.Sign("message"));
}

TEST(Ed25519, RefusesKeysOfAnotherFormWithoutQuotingThem) {
    const std::string rsaPem =
        "-----BEGIN PRIVATE KEY-----\nMIIBVQIBADANBgkqhkiG9w0BAQEFAASCAT8wggE7AgEAAkEA\n"
        "-----END PRIVATE KEY-----\n";
    for (const std::string& pem : {std::string("not a key"), rsaPem, std::string()}) {
        try {
            Ed25519PrivateKey::FromPem(pem);
            ADD_FAILURE() << pem;
        } catch (const CryptoError& e) {
            EXPECT_EQ(std::string(e.what()).find("MIIB"), std::string::npos) << e.what();
        }
    }
    const std::string good = Ed25519PrivateKey::Generate().PublicKey().ToText();
    EXPECT_EQ(Ed25519PublicKey::FromText(good).ToText(), good);
    for (const std::string& text :
         {good.substr(8), "ed25519  " + good.substr(8), "rsa " + good.substr(8),
          good.substr(0, good.size() - 2) + "==", good.substr(0, good.size() - 1) + "0", good + "A",
          std::string("ed25519 AAAA")})
        EXPECT_THROW(Ed25519PublicKey::FromText(text), CryptoError) << text;
}

TEST(SignedRecord, AddsTheSignatureAsTheLastMemberAndSplitsItOffAgain) {
    auto key = Ed25519PrivateKey::Generate();
    const std::string record = R"({"VersionId":"1.0.1","ServerGroup":""})";
    std::string text = SignedRecord::Sign(SignedKind::VersionAnswer, record, key);
    ASSERT_TRUE(text.starts_with(R"({"VersionId":"1.0.1","ServerGroup":"","Signature":")"));
    ASSERT_TRUE(text.ends_with("\"}"));
    for (const std::string& served : {text, text + "\n", text + " \r\n"}) {
        auto parts = SignedRecord::Split(served);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->record, record);
        EXPECT_EQ(parts->signature.size(), 88u);
    }
    for (const std::string& unsigned_ :
         {record, std::string(R"({"a":"x,\"Signature\":\"AAAA\""})"),
          std::string(R"({"a":1,"Signature":"AA AA"})"), text.substr(0, text.size() - 1),
          std::string(R"({"a":{"b":1,"Signature":"AAAA"}})")})
        EXPECT_FALSE(SignedRecord::Split(unsigned_)) << unsigned_;
    EXPECT_THROW(SignedRecord::Sign(SignedKind::Manifest, "{}", key), CryptoError);
}

class ContentKeysTest : public ::testing::Test {
  protected:
    Ed25519PrivateKey publisher = Ed25519PrivateKey::Generate();
    Ed25519PrivateKey other = Ed25519PrivateKey::Generate();
    ContentKeys trusted{{publisher.PublicKey()}};
    const std::string record = R"({"CSharpHotfix":"abc","LuaHotfix":"x","VersionIds":["1.0.0"]})";
};

TEST_F(ContentKeysTest, GivesBackTheRecordOnlyWhenATrustedKeySignedItAsThatKind) {
    const std::string honest = SignedRecord::Sign(SignedKind::HotfixAnswer, record, publisher);
    EXPECT_EQ(trusted.VerifiedRecord(SignedKind::HotfixAnswer, honest), record);

    std::string changed = honest;
    changed[changed.find("abc") + 1] = 'c';
    auto parts = SignedRecord::Split(honest);
    auto flipped = *Base64::FromExactBase64String(parts->signature);
    flipped[10] ^= 1;
    std::string badSignature = honest;
    badSignature.replace(badSignature.find(parts->signature), parts->signature.size(),
                         Base64::ToBase64String(ByteView(flipped)));
    const struct {
        const char* name;
        SignedKind kind;
        std::string text;
        const char* why;
    } refused[] = {
        {"one byte changed", SignedKind::HotfixAnswer, changed, "none of the 1 trusted"},
        {"signature removed", SignedKind::HotfixAnswer, record, "carries no signature"},
        {"signed by another key", SignedKind::HotfixAnswer,
         SignedRecord::Sign(SignedKind::HotfixAnswer, record, other), "none of the 1 trusted"},
        {"signed as another kind", SignedKind::HotfixAnswer,
         SignedRecord::Sign(SignedKind::Manifest, record, publisher), "none of the 1 trusted"},
        {"signature not Base64 of 64 bytes", SignedKind::HotfixAnswer,
         record.substr(0, record.size() - 1) + R"(,"Signature":"AAAA"})", "not the Base64"},
        {"signature bytes changed", SignedKind::HotfixAnswer, badSignature,
         "none of the 1 trusted"},
    };
    for (const auto& c : refused) {
        try {
            trusted.VerifiedRecord(c.kind, c.text);
            ADD_FAILURE() << c.name;
        } catch (const SignatureError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST_F(ContentKeysTest, AListTrustsEachOfItsKeysWhileOneReplacesAnother) {
    auto keys =
        ContentKeys::FromText("# old key\n" + other.PublicKey().ToText() +
                              " retired in May\r\n\n  \n" + publisher.PublicKey().ToText() + "\n");
    EXPECT_EQ(keys.size(), 2u);
    for (const auto* key : {&publisher, &other})
        EXPECT_EQ(keys.VerifiedRecord(SignedKind::Manifest,
                                      SignedRecord::Sign(SignedKind::Manifest, record, *key)),
                  record);
}

TEST_F(ContentKeysTest, AKeyListNamesItsBadLine) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "holds no key"},
        {"# only a comment\n", "holds no key"},
        {publisher.PublicKey().ToText() + "\ned25519 AAAA\n", "line 2"},
        {"ssh-ed25519 AAAAC3NzaC1lZDI1NTE5\n", "line 1"},
    };
    for (const auto& c : cases) {
        try {
            ContentKeys::FromText(c.text);
            ADD_FAILURE() << c.text;
        } catch (const CryptoError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace velmor
