// The ciphers as the scripts call them, through the registrations that ship.
#include <gtest/gtest.h>

#include <string>

#include "crypto/encryption_creator.h"
#include "crypto/rsa_helper.h"
#include "crypto/rsa_key.h"
#include "support/script_surface_fixture.h"

namespace velmor::test {
namespace {

class CryptoFromScripts : public ScriptSurfaceFixture {
  protected:
    static void SetUpTestSuite() {
        EncryptionCreator::SetPassPhrase(std::string(63, 'p'));
        // The peer's public key is the game's own here, so a script can read back what it
        // enciphered; in a build they are halves of different pairs.
        const RsaKey game = RsaKey::Generate(1024);
        RSAHelper::SetSendKey(game.ToXml(RsaKey::Part::Public));
        RSAHelper::SetReciveKey(game.ToXml(RsaKey::Part::Private));
    }
};

TEST_F(CryptoFromScripts, ScriptCodeRoundTripsAndMatchesTheHost) {
    Run(R"(
        plain = "local x = '火' -- ü"
        secret = EncryptionCreator.GetEncryptBytes(plain)
        back = EncryptionCreator.DeEncryptCode(secret)
    )");
    EXPECT_EQ(Eval<std::string>("secret"),
              EncryptionCreator::GetEncryptBytes("local x = '火' -- ü"));
    EXPECT_TRUE(Eval<bool>("back == plain and not secret:find('[=+/]')"));
}

TEST_F(CryptoFromScripts, RsaBlocksCrossAsStringsByteForByte) {
    Run(R"(
        block = RSAHelper.RSAEncrypt("héllo")
        back = RSAHelper.RSADecrypt(block)
        empty = RSAHelper.RSAEncrypt("")
        longest = RSAHelper.RSAEncrypt(string.rep("a", 117))
    )");
    EXPECT_EQ(Eval<int>("#block"), 128);
    EXPECT_EQ(Eval<std::string>("back"), "héllo");
    EXPECT_EQ(Eval<int>("#empty + #longest"), 256);
    const std::string block = Eval<std::string>("block");
    EXPECT_EQ(RSAHelper::RSADecrypt(AsBytes(block)), "héllo");
}

TEST_F(CryptoFromScripts, BadArgumentsRaiseScriptErrorsNamingThem) {
    const struct {
        const char* statement;
        const char* message;
    } cases[] = {
        {"EncryptionCreator.GetEncryptBytes(nil)", "data"},
        {"EncryptionCreator.GetEncryptBytes('')", "data"},
        {"EncryptionCreator.DeEncryptCode('')", "data"},
        {"EncryptionCreator.DeEncryptCode('abcde')", ""},
        {"RSAHelper.RSAEncrypt(nil)", "content"},
        {"RSAHelper.RSAEncrypt(string.rep('a', 118))", ""},
        {"RSAHelper.RSADecrypt(nil)", "content"},
        {"RSAHelper.RSADecrypt('short')", ""},
        {"RSAHelper.RSADecrypt(string.rep('x', 128))", ""},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.statement);
        EXPECT_FALSE(error.empty()) << c.statement << " raised nothing";
        EXPECT_NE(error.find(c.message), std::string::npos) << c.statement << ": " << error;
    }
}

}  // namespace
}  // namespace velmor::test
