// Signed content end to end: the real publisher serves packed, signed content through a
// loopback man in the middle that alters its answers. A shell with the content key takes
// only what the publisher signed; one without a key takes an unsigned server as before.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "boot/patch_scene.h"
#include "boot/records/game_hotfix_config.h"
#include "content/content_packer.h"
#include "crypto/ed25519_private_key.h"
#include "crypto/encryption_creator.h"
#include "crypto/signed_record.h"
#include "e2e/boot_fixture.h"
#include "platform/base/replace_file.h"
#include "publisher/dev_publisher.h"
#include "support/loopback_proxy.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

const char* const kHonestCode = R"(SettingsStore.SetString("hotfix", "honest"))";
// The settings key the forged hot-fix code writes: one byte away from the honest one.
const char* const kForgedMark = "hotfiy";
const char* const kRefusedCaption = "The update could not be verified. Confirm to try again.";

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file below root, by its path relative to root.
std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), root).generic_string());
    return files;
}

std::string WithoutSignature(const std::string& body) {
    return SignedRecord::Split(body)->record;
}

// The installed game 1.0.0 and its update 1.0.1 (a changed main script, three new files,
// hot-fix code), both packed with the publisher's key and addressed to the proxy.
class SignedUpdateTest : public BootTest {
  protected:
    SignedUpdateTest() {
        WriteText(dir / "installed/scripts/Main.lua", ReportingMain());
        WriteText(dir / "update/scripts/Main.lua", ReportingMain() + "-- 1.0.1\n");
        WriteText(dir / "update/assets/pictures/a.ab", std::string(3000, 'a'));
        WriteText(dir / "update/assets/b.ab", std::string(100, 'b'));
        // Larger than a digest block, so its digest is taken on the digest thread.
        WriteText(dir / "update/assets/big.ab", std::string(300 << 10, 'g'));
        WriteText(dir / "update/hotfix.lua", kHonestCode);
        WriteText(dir / "update/luahotfix.txt", "lua hot-fix of 1.0.1");
        ReplaceFile(dir / "sign_key.pem", publisherKey.ToPem(), {.mode = 0600});
        WriteText(dir / "content_key.txt", publisherKey.PublicKey().ToText() + "\n");
        Pack("installed", "1.0.0", true);
        Pack("update", "1.0.1", true);
        options.package = dir / "1.0.0/package";
        options.contentKey = dir / "content_key.txt";
        Publish("1.0.1");
    }

    void Pack(const std::string& source, const std::string& version, bool sign) {
        PackOptions pack;
        pack.sourceDir = dir / source;
        pack.packageOut = dir / version / "package";
        pack.serverOut = dir / version / "server";
        pack.version = version;
        pack.baseUrl = proxy.Url("");
        pack.passFile = dir / "pass.txt";
        pack.hotfixFor = {"1.0.0"};
        if (sign)
            pack.signKey = dir / "sign_key.pem";
        PackContent(pack);
    }

    void Publish(const std::string& version) {
        publisher.reset();
        publisher = std::make_unique<DevPublisher>(
            PublisherOptions{dir / version / "server", "127.0.0.1", 0, std::nullopt, std::nullopt});
        publisher->Start();
        proxy.set_targetPort(publisher->port());
    }

    // A fresh first start of the installed package.
    void BootFresh() {
        shell.reset();
        fs::remove_all(data);
        Boot();
    }

    // Runs the boot on, confirming each download prompt, until the verification page
    // shows (true) or the game has started (false).
    bool RunUntilRefused() {
        bool refused = false;
        EXPECT_TRUE(RunUntil([&] {
            if (Page() == PatchScene::GET_VERSION)
                Confirm();
            refused = Page() == PatchScene::BOOT_ERROR;
            return refused || GameStarted();
        }));
        return refused;
    }

    // What storage holds is the installed content or verified update files, and no
    // temporary file is left once the downloads still in flight when the page showed end.
    void ExpectNothingForgedKept() {
        auto temporaries = [&] {
            std::vector<std::string> found;
            for (const auto& name : FilesBelow(data))
                if (IsReplacementTemporary(fs::path(name).filename().string()))
                    found.push_back(name);
            return found;
        };
        EXPECT_TRUE(RunUntil([&] { return temporaries().empty(); }))
            << ::testing::PrintToString(temporaries());
        for (const auto& name : FilesBelow(data)) {
            fs::path update = dir / "1.0.1/server/res" / name;
            fs::path installed = dir / "1.0.0/server/res" / name;
            if (!fs::exists(update))
                continue;
            std::string kept = ReadText(data / name);
            EXPECT_TRUE(kept == ReadText(update) || kept == ReadText(installed)) << name;
        }
        EXPECT_NE(ReadText(data / "version").find(R"("version":"1.0.0")"), std::string::npos);
        EXPECT_EQ(TextSetting(kForgedMark), "");
    }

    void ExpectUpdated() {
        EXPECT_NE(ReadText(data / "version").find(R"("version":"1.0.1")"), std::string::npos);
        for (const auto& name : FilesBelow(dir / "1.0.1/server/res"))
            EXPECT_EQ(ReadText(data / name), ReadText(dir / "1.0.1/server/res" / name)) << name;
        EXPECT_EQ(TextSetting("hotfix"), "honest");
        EXPECT_EQ(TextSetting("seen.luaHotfix"), "lua hot-fix of 1.0.1");
        EXPECT_EQ(TextSetting("seen.version"), "1.0.1");
        EXPECT_EQ(TextSetting(kForgedMark), "");
    }

    // The hot-fix answer with code that writes the forged mark, signed by `key` or, with
    // none, keeping the publisher's signature of the honest code.
    static std::string ForgedHotfix(std::string body, const Ed25519PrivateKey* key) {
        auto record = ParseRecord<GameHotfixConfig>(body, "hotfix");
        std::string code = EncryptionCreator::DeEncryptCode(record.CSharpHotfix);
        code.replace(code.find("hotfix"), 6, kForgedMark);
        body.replace(body.find(record.CSharpHotfix), record.CSharpHotfix.size(),
                     EncryptionCreator::GetEncryptBytes(code));
        return key ? SignedRecord::Sign(SignedKind::HotfixAnswer, WithoutSignature(body), *key)
                   : body;
    }

    Ed25519PrivateKey publisherKey = Ed25519PrivateKey::Generate();
    Ed25519PrivateKey otherKey = Ed25519PrivateKey::Generate();
    LoopbackProxy proxy;
    std::unique_ptr<DevPublisher> publisher;
};

TEST_F(SignedUpdateTest, EveryAlteredAnswerIsRefusedAndTheNextHonestOneCompletesTheUpdate) {
    const std::string main = "/res/LuaPath/Main.lua.txt";
    struct Case {
        const char* name;
        std::string path;
        std::function<std::string(std::string)> alter;
        std::string logStart;
        std::string why;
    } cases[] = {
        {"one byte of the hot-fix code", "/hotfix",
         [](std::string body) { return ForgedHotfix(body, nullptr); }, "the hot-fix answer from",
         "made by none of the 1 trusted"},
        {"hot-fix code signed with another key", "/hotfix",
         [&](std::string body) { return ForgedHotfix(body, &otherKey); }, "the hot-fix answer from",
         "made by none of the 1 trusted"},
        {"hot-fix signature removed", "/hotfix", WithoutSignature, "the hot-fix answer from",
         "carries no signature"},
        {"one byte of the version answer", "/version",
         [](std::string body) {
             body[body.find("/manifest") + 1] = 'M';
             return body;
         },
         "the version answer from", "made by none of the 1 trusted"},
        {"version answer signed with another key", "/version",
         [&](std::string body) {
             return SignedRecord::Sign(SignedKind::VersionAnswer, WithoutSignature(body), otherKey);
         },
         "the version answer from", "made by none of the 1 trusted"},
        {"version signature removed", "/version", WithoutSignature, "the version answer from",
         "carries no signature"},
        {"one byte of the manifest", "/manifest/manifest",
         [](std::string body) {
             char& digit = body[body.find(R"("md5":")") + 7];
             digit = digit == '0' ? '1' : '0';
             return body;
         },
         "the manifest answer from", "made by none of the 1 trusted"},
        {"manifest signature removed", "/manifest/manifest", WithoutSignature,
         "the manifest answer from", "carries no signature"},
        {"an older signed manifest with the current version answer", "/manifest/manifest",
         [&](std::string) { return ReadText(dir / "1.0.0/server/manifest/manifest"); },
         "the manifest answer from",
         R"(signed for version "1.0.0", not for the version answer's 1.0.1)"},
        {"one byte of a downloaded file", main,
         [](std::string body) {
             body[10] ^= 1;
             return body;
         },
         "the file LuaPath#Main.lua.txt did not match the SHA-256", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        proxy.Alter(c.path, c.alter);
        size_t asked = proxy.RequestsTo(c.path);
        BootFresh();
        ASSERT_TRUE(RunUntilRefused());
        EXPECT_EQ(Controller()->tipController->selectedCaption(), kRefusedCaption);
        std::string logged = LineStartingWith(c.logStart);
        EXPECT_NE(logged.find(c.why), std::string::npos) << logged;
        // A file is retried under the downloader's rule: four attempts before the page.
        EXPECT_EQ(proxy.RequestsTo(c.path) - asked, c.path == main ? 4u : 1u);
        ExpectNothingForgedKept();

        proxy.Clear();
        Confirm();
        ASSERT_FALSE(RunUntilRefused());
        ExpectUpdated();
    }
}

// Signed answers of an older release, served again whole, are genuine but not newer:
// the game starts with what storage holds, as with any answer that is not newer.
TEST_F(SignedUpdateTest, AnOlderSignedReleaseServedAgainChangesNothing) {
    BootFresh();
    ASSERT_FALSE(RunUntilRefused());
    ExpectUpdated();
    const std::string manifest = ReadText(data / "manifest");

    proxy.Alter("/version", [&](std::string) { return ReadText(dir / "1.0.0/server/version"); });
    proxy.Alter("/manifest/manifest",
                [&](std::string) { return ReadText(dir / "1.0.0/server/manifest/manifest"); });
    shell.reset();
    Boot();
    ASSERT_TRUE(RunUntilGameStarted());
    EXPECT_TRUE(Logged("This is the latest version."));
    EXPECT_EQ(ReadText(data / "manifest"), manifest);
    ExpectUpdated();
}

// Signing is opt-in on both sides: an unsigned server and a shell without a key work as
// before, and a shell with a key refuses the unsigned server.
TEST_F(SignedUpdateTest, AnUnsignedServerServesAShellWithoutAKeyAndIsRefusedByOneWithIt) {
    Pack("update", "1.0.1", false);
    Publish("1.0.1");
    BootFresh();
    ASSERT_TRUE(RunUntilRefused());
    EXPECT_TRUE(LoggedStartingWith("the hot-fix answer from"));
    EXPECT_EQ(TextSetting("hotfix"), "");

    options.contentKey.reset();
    BootFresh();
    ASSERT_FALSE(RunUntilRefused());
    ExpectUpdated();
}

}  // namespace
}  // namespace velmor::test
