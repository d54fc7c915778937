/*
 * Tests the reading of pass phrases and keys from files, with the file's mode, kind and content
 * each able to cause a refusal. Each test writes real files into a temporary directory and looks
 * at the ConfigurationError text, which must name the file and the cause without quoting secret
 * content. Private and signing keys must be closed to group and others, while public and content
 * keys are read at 0644.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "crypto/crypto_errors.h"
#include "crypto/ed25519_private_key.h"
#include "crypto/rsa_key.h"
#include "crypto/secret_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

std::filesystem::path Write(const test::TempDir& dir, const std::string& name,
                            std::string_view content, mode_t mode = 0600) {
    const std::filesystem::path path = dir / name;
    // Opening the file truncates it, so a name can be used again within a test. The mode is then
    // set by chmod, because the umask could clear bits from a mode given at creation.
    std::ofstream(path, std::ios::binary).write(content.data(), content.size());
    ::chmod(path.c_str(), mode);
    return path;
}

// Other exception types pass through and fail the test. When nothing is thrown, the returned text
// holds no path, so the checks for one fail; a check that some text is absent proves little
// without such a partner.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ConfigurationError& error) {
        return error.what();
    }
    return "no ConfigurationError";
}

TEST(SecretFile, ThePassPhraseIsTheFirstLineWithoutItsLineEnd) {
    const test::TempDir dir;
    // Only "\n" or "\r\n" ends the line. A carriage return inside the line and a space at its end
    // belong to the phrase.
    const struct {
        const char* content;
        const char* phrase;
    } cases[] = {
        {"phrase", "phrase"},       {"phrase\n", "phrase"},         {"phrase\r\n", "phrase"},
        {"phrase\n\n", "phrase"},   {"two words \n", "two words "}, {"first\nsecond\n", "first"},
        {"with\rcr\n", "with\rcr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecretFile::ReadPassPhrase(Write(dir, "pass", c.content)), c.phrase)
            << testing::PrintToString(std::string(c.content));
    }
}

TEST(SecretFile, UnusablePassFilesNameTheFileAndTheCause) {
    const test::TempDir dir;
    // The first line is empty, so the file is refused; the second line must be neither used
    // instead nor shown in the message.
    const auto empty = Write(dir, "empty", "\nsecret on the second line\n");
    const std::string emptyMessage = MessageOf([&] { SecretFile::ReadPassPhrase(empty); });
    EXPECT_NE(emptyMessage.find(empty.string()), std::string::npos) << emptyMessage;
    EXPECT_NE(emptyMessage.find("empty"), std::string::npos) << emptyMessage;
    EXPECT_EQ(emptyMessage.find("secret"), std::string::npos) << emptyMessage;

    const std::string missing = MessageOf([&] { SecretFile::ReadPassPhrase(dir / "absent"); });
    EXPECT_NE(missing.find((dir / "absent").string()), std::string::npos) << missing;
    // This is the system's own text for a path that does not exist.
    EXPECT_NE(missing.find("No such file"), std::string::npos) << missing;

    EXPECT_NE(MessageOf([&] { SecretFile::ReadPassPhrase(dir.path()); }).find("not a regular"),
              std::string::npos);
}

TEST(SecretFile, APrivateKeyOpenToOthersIsRefusedWithTheFix) {
    const test::TempDir dir;
    const RsaKey key = RsaKey::Generate(1024);
    const std::string xml = key.ToXml(RsaKey::Part::Private);
    // Each mode gives group or others at least one bit. 0601 grants others only execute, and that
    // is enough for a refusal.
    for (mode_t mode : {0644, 0640, 0604, 0620, 0601}) {
        const auto path = Write(dir, "private.xml", xml, mode);
        const std::string message = MessageOf([&] { SecretFile::ReadPrivateKey(path); });
        EXPECT_NE(message.find("chmod 600 " + path.string()), std::string::npos) << message;
        EXPECT_EQ(message.find("<Modulus>"), std::string::npos) << message;
    }
    // 0400 stands last because Write opens the same file anew in each round, and an ordinary user
    // cannot reopen it for writing without the owner's write bit.
    for (mode_t mode : {0600, 0400}) {
        EXPECT_EQ(SecretFile::ReadPrivateKey(Write(dir, "private.xml", xml, mode)), xml);
    }
}

TEST(SecretFile, KeyFilesMustHoldTheirKindOfKey) {
    const test::TempDir dir;
    const RsaKey key = RsaKey::Generate(1024);
    const std::string publicXml = key.ToXml(RsaKey::Part::Public);
    EXPECT_EQ(SecretFile::ReadPublicKey(Write(dir, "public.xml", publicXml, 0644)), publicXml);
    // The default mode 0600 passes the permission check, so it is the missing private element that
    // causes the refusal.
    const auto notPrivate = Write(dir, "private.xml", publicXml);
    const std::string message = MessageOf([&] { SecretFile::ReadPrivateKey(notPrivate); });
    EXPECT_NE(message.find("\"P\""), std::string::npos) << message;
    EXPECT_NE(message.find(notPrivate.string()), std::string::npos) << message;

    std::string damaged = publicXml;
    // The tag "<Modulus>" takes 9 of the 30 characters, so the stray mark lands after 21 digits,
    // inside the value.
    damaged.insert(damaged.find("<Modulus>") + 30, "!");
    const auto damagedFile = Write(dir, "damaged.xml", damaged, 0644);
    const std::string refused = MessageOf([&] { SecretFile::ReadPublicKey(damagedFile); });
    EXPECT_NE(refused.find("\"Modulus\""), std::string::npos) << refused;
    EXPECT_NE(refused.find(damagedFile.string()), std::string::npos) << refused;
}

TEST(SecretFile, TheSigningKeyIsHeldLikeAPrivateKeyAndContentKeysNameTheirFile) {
    const test::TempDir dir;
    const auto key = Ed25519PrivateKey::Generate();
    const std::string pem = key.ToPem();
    const auto open = Write(dir, "sign_key.pem", pem, 0640);
    const std::string message = MessageOf([&] { SecretFile::ReadSigningKey(open); });
    EXPECT_NE(message.find("chmod 600 " + open.string()), std::string::npos) << message;
    EXPECT_EQ(message.find("PRIVATE KEY"), std::string::npos) << message;
    // Ed25519 signatures are deterministic, so equal signatures over the same message show that
    // the key read is the key written.
    EXPECT_EQ(SecretFile::ReadSigningKey(Write(dir, "sign_key.pem", pem)).Sign("m"), key.Sign("m"));

    const auto keys = Write(dir, "content_key.txt", key.PublicKey().ToText() + "\n", 0644);
    EXPECT_EQ(SecretFile::ReadContentKeys(keys).size(), 1u);
    // The message has to give the line as well as the file, since a content key file is read line
    // by line.
    const auto bad = Write(dir, "bad.txt", "ed25519 not-a-key\n", 0644);
    const std::string refused = MessageOf([&] { SecretFile::ReadContentKeys(bad); });
    EXPECT_NE(refused.find(bad.string()), std::string::npos) << refused;
    EXPECT_NE(refused.find("line 1"), std::string::npos) << refused;
}

}  // namespace
}  // namespace velmor
