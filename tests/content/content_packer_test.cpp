#include "content/content_packer.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <map>

#include "boot/compare_version.h"
#include "boot/records/game_hotfix_config.h"
#include "boot/records/manifest_list.h"
#include "boot/records/version_config.h"
#include "boot/records/version_config_for_server.h"
#include "crypto/content_keys.h"
#include "crypto/crypto_errors.h"
#include "crypto/ed25519_private_key.h"
#include "crypto/encryption_creator.h"
#include "crypto/sha256.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace velmor {
namespace {

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> TreeOf(const fs::path& root) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            tree[fs::relative(entry.path(), root).generic_string()] = Read(entry.path());
    return tree;
}

std::map<std::string, std::string> Unzip(const fs::path& archive) {
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    EXPECT_NE(zip, nullptr);
    std::map<std::string, std::string> entries;
    for (zip_int64_t i = 0; zip && i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, i, 0, &stat);
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, i, 0);
        zip_fread(file, content.data(), content.size());
        zip_fclose(file);
        entries[stat.name] = content;
    }
    if (zip)
        zip_discard(zip);
    return entries;
}

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[16];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    char hex[33];
    for (int i = 0; i < 16; ++i)
        snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}

class Packer : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(dir / "src/scripts/Main.lua", "print('héllo')\n");
        Write(dir / "src/scripts/Configs/Cards.lua", "return { 1, 2 }\n");
        Write(dir / "src/scripts/Configs_hx/Cards.lua", "return { 3 }\n");
        Write(dir / "src/assets/AssetBundles/ui/login.ab", std::string("\x01\x02\x00zip", 6));
        Write(dir / "src/hotfix.lua", "BOOT = 1\n");
        Write(dir / "src/luahotfix.txt", "return function() end\n");
        Write(dir / "src/server.json", R"({"ServerListUrl":"{game}","MinHotFixVersion":"1.0.0"})");
        Write(dir / "pass", std::string(63, 'p') + "\n");
    }

    PackOptions Options(const std::string& out) {
        PackOptions options;
        options.sourceDir = dir / "src";
        options.packageOut = dir / out / "package";
        options.serverOut = dir / out / "server";
        options.version = "1.0.1";
        options.platformId = "10000";
        options.sdkSystem = 4;
        options.baseUrl = "http://cdn.example/game";
        options.passFile = dir / "pass";
        return options;
    }

    test::TempDir dir;
};

TEST_F(Packer, PackingTwiceGivesTheSameBytes) {
    PackContent(Options("a"));
    PackContent(Options("b"));
    auto first = TreeOf(dir / "a"), second = TreeOf(dir / "b");
    EXPECT_EQ(first.size(), 10u);  // 3 package files, 3 records, 4 content files
    EXPECT_EQ(first, second);
}

TEST_F(Packer, ScriptsDecipherBackToTheirSourcesAndTheManifestDescribesEveryFile) {
    auto result = PackContent(Options("out"));
    EXPECT_EQ(result.scripts, 3u);
    EXPECT_EQ(result.assets, 1u);

    auto entries = Unzip(dir / "out/package/LuaPath.zip");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(EncryptionCreator::DeEncryptCode(entries.at("Main.lua.txt")), "print('héllo')\n");
    EXPECT_EQ(EncryptionCreator::DeEncryptCode(entries.at("Configs/Cards.lua.txt")),
              "return { 1, 2 }\n");
    EXPECT_EQ(EncryptionCreator::DeEncryptCode(entries.at("Configs_hx/Cards.lua.txt")),
              "return { 3 }\n");

    auto remote = ParseRecord<ManifestList>(Read(dir / "out/server/manifest/manifest"), "manifest");
    ASSERT_EQ(remote.assetsList.size(), 4u);
    for (const auto& entry : remote.assetsList) {
        std::string relative = entry.path;
        std::replace(relative.begin(), relative.end(), '#', '/');
        std::string bytes = Read(dir / "out/server/res" / relative);
        EXPECT_EQ(entry.size, static_cast<int64_t>(bytes.size())) << entry.path;
        EXPECT_EQ(entry.md5, Md5Hex(bytes)) << entry.path;
    }
    EXPECT_EQ(remote.assetsList.front().path, "AssetBundles#ui#login.ab");
    // The package's manifest lists what the first run installs: the scripts.
    auto installed = ParseRecord<ManifestList>(Read(dir / "out/package/manifest"), "manifest");
    EXPECT_EQ(installed.assetsList.size(), 3u);
}

TEST_F(Packer, RecordsCarryTheAddressesAndTheHotFix) {
    PackContent(Options("out"));
    auto version = ParseRecord<VersionConfig>(Read(dir / "out/package/version"), "version");
    // The package lacks the content file, so it must sort below the server's version.
    EXPECT_EQ(version.version, "1.0.1.-1");
    EXPECT_EQ(CompareVersion(version.version, "1.0.1"), VERSION_SMAILL);
    EXPECT_EQ(CompareVersion(version.version, "1.0.0"), VERSION_BIGGER);
    EXPECT_EQ(version.versionUrl, "http://cdn.example/game/version");
    EXPECT_EQ(version.hotfixUrl, "http://cdn.example/game/hotfix");
    EXPECT_EQ(version.sdkSystem, SDKSystem::QUICK);
    auto server = ParseRecord<VersionConfigForServer>(Read(dir / "out/server/version"), "version");
    EXPECT_EQ(server.VersionId, "1.0.1");
    EXPECT_EQ(server.ManifestUrl, "http://cdn.example/game/manifest");
    EXPECT_EQ(server.ResourceUrl, "http://cdn.example/game/res");
    EXPECT_EQ(server.ServerListUrl, "{game}");
    EXPECT_EQ(server.MinHotFixVersion, "1.0.0");
    auto hotfix = ParseRecord<GameHotfixConfig>(Read(dir / "out/server/hotfix"), "hotfix");
    EXPECT_EQ(EncryptionCreator::DeEncryptCode(hotfix.CSharpHotfix), "BOOT = 1\n");
    EXPECT_EQ(hotfix.LuaHotfix, "return function() end\n");
}

TEST_F(Packer, ASigningKeySignsWhatTheShellTrustsAndLeavesItReadableWithoutVerifying) {
    PackContent(Options("plain"));
    auto key = Ed25519PrivateKey::Generate();
    Write(dir / "sign_key.pem", key.ToPem());
    ::chmod((dir / "sign_key.pem").c_str(), 0600);
    auto options = Options("signed");
    options.signKey = dir / "sign_key.pem";
    options.hotfixFor = {"1.0.0", "1.0.1"};
    EXPECT_EQ(PackContent(options).hotfixSignedFor, options.hotfixFor);

    ContentKeys keys({key.PublicKey()});
    const fs::path server = dir / "signed/server";
    auto answer = ParseRecord<VersionConfigForServer>(
        keys.VerifiedRecord(SignedKind::VersionAnswer, Read(server / "version")), "version");
    EXPECT_EQ(answer.VersionId, "1.0.1");
    auto hotfix = ParseRecord<GameHotfixConfig>(
        keys.VerifiedRecord(SignedKind::HotfixAnswer, Read(server / "hotfix")), "hotfix");
    EXPECT_EQ(hotfix.VersionIds, options.hotfixFor);
    EXPECT_EQ(EncryptionCreator::DeEncryptCode(hotfix.CSharpHotfix), "BOOT = 1\n");
    auto manifest = ParseRecord<ManifestList>(
        keys.VerifiedRecord(SignedKind::Manifest, Read(server / "manifest/manifest")), "manifest");
    EXPECT_EQ(manifest.VersionId, "1.0.1");
    ASSERT_EQ(manifest.assetsList.size(), 4u);
    for (const auto& entry : manifest.assetsList) {
        std::string relative = entry.path;
        std::replace(relative.begin(), relative.end(), '#', '/');
        EXPECT_EQ(entry.sha256, Sha256::HexOf(Read(server / "res" / relative))) << entry.path;
    }

    // A reader that does not verify gets the same records; the files and the package
    // are the unsigned pack's, and the unsigned pack holds no trace of signing.
    auto plain = TreeOf(dir / "plain"), signed_ = TreeOf(dir / "signed");
    EXPECT_EQ(WriteRecord(ParseRecord<VersionConfigForServer>(signed_.at("server/version"), "v")),
              plain.at("server/version"));
    for (const auto& [path, bytes] : plain) {
        if (path != "server/version" && path != "server/hotfix" &&
            path != "server/manifest/manifest") {
            EXPECT_EQ(signed_.at(path), bytes) << path;
        }
        EXPECT_EQ(bytes.find("Signature"), std::string::npos) << path;
        EXPECT_EQ(bytes.find("sha256"), std::string::npos) << path;
    }
}

TEST_F(Packer, ASigningKeyOpenToOthersIsRefusedBeforeAnythingIsWritten) {
    Write(dir / "sign_key.pem", Ed25519PrivateKey::Generate().ToPem());
    ::chmod((dir / "sign_key.pem").c_str(), 0644);
    auto options = Options("out");
    options.signKey = dir / "sign_key.pem";
    EXPECT_THROW(PackContent(options), ConfigurationError);
    EXPECT_FALSE(fs::exists(dir / "out"));
}

TEST_F(Packer, WithoutAPassFileADevelopmentConfigurationIsWrittenAndReused) {
    auto options = Options("dev");
    options.passFile.reset();
    auto first = PackContent(options);
    ASSERT_TRUE(first.configFile);
    struct stat info {};
    ASSERT_EQ(stat((dir / "dev/dev-config/game_private.xml").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string phrase = Read(first.passFile);
    EXPECT_EQ(phrase.size(), 64u);
    auto before = TreeOf(dir / "dev/package");
    PackContent(options);
    EXPECT_EQ(Read(first.passFile), phrase);
    EXPECT_EQ(TreeOf(dir / "dev/package"), before);
}

TEST_F(Packer, AFailureLeavesThePreviousOutputWhole) {
    PackContent(Options("out"));
    auto before = TreeOf(dir / "out");
    Write(dir / "src/scripts/Empty.lua", "");
    EXPECT_THROW(PackContent(Options("out")), std::runtime_error);
    Write(dir / "src/scripts/Empty.lua", "x = 1");
    Write(dir / "src/scripts/my.module/Bad.lua", "x = 1");
    EXPECT_THROW(PackContent(Options("out")), std::runtime_error);
    EXPECT_EQ(TreeOf(dir / "out"), before);
}

}  // namespace
}  // namespace velmor
