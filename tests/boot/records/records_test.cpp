#include <gtest/gtest.h>

#include "boot/records/game_hotfix_config.h"
#include "boot/records/manifest_list.h"
#include "boot/records/version_config.h"
#include "boot/records/version_config_for_server.h"

namespace velmor {
namespace {

TEST(Records, VersionRecordWritesEveryFieldInOrderOnOneLine) {
    VersionConfig config;
    config.version = "1.0.3";
    config.platformId = "10000";
    config.sdkSystem = SDKSystem::QUICK;
    EXPECT_EQ(
        WriteRecord(config),
        R"({"version":"1.0.3","versionUrl":"versionUrl","hotfixUrl":"hotUrl","platformId":"10000",)"
        R"("sdkSystem":4,"isRelease":true})");
}

TEST(Records, AbsentKeysKeepDefaultsAndUnknownKeysAreSkipped) {
    auto remote =
        ParseRecord<VersionConfigForServer>(R"({"VersionId":"1.2.0","Extra":5})", "http://h/v");
    EXPECT_EQ(remote.VersionId, "1.2.0");
    EXPECT_EQ(remote.HexieVersion, "-1.0.0");
    EXPECT_TRUE(remote.HasFullPackageUpdate);
    auto empty = ParseRecord<VersionConfigForServer>("{}", "http://h/v");
    EXPECT_EQ(empty.ServerListUrl, "serverListUrl");
}

TEST(Records, ManifestListRoundTripsWithSixtyFourBitSizes) {
    auto list = ParseRecord<ManifestList>(
        R"({"assetsList":[{"path":"ui#login#bg.ab","size":5000000000,"md5":"AB"},{"path":"x"}]})",
        "manifest");
    ASSERT_EQ(list.assetsList.size(), 2u);
    EXPECT_EQ(list.assetsList[0].size, 5000000000);
    EXPECT_EQ(list.assetsList[1].md5, "");
    EXPECT_EQ(ParseRecord<ManifestList>(WriteRecord(list), "again").assetsList[0].path,
              "ui#login#bg.ab");
}

TEST(Records, FieldsThatOnlySignedRecordsCarryAreWrittenOnlyWhenSet) {
    ManifestList list{{{"a#b", 3, "ab"}}};
    EXPECT_EQ(WriteRecord(list), R"({"assetsList":[{"path":"a#b","size":3,"md5":"ab"}]})");
    GameHotfixConfig hotfix;
    EXPECT_EQ(WriteRecord(hotfix), R"({"CSharpHotfix":"","LuaHotfix":""})");
    list.assetsList[0].sha256 = "cd";
    list.VersionId = "1.0.1";
    EXPECT_EQ(WriteRecord(list),
              R"({"assetsList":[{"path":"a#b","size":3,"md5":"ab","sha256":"cd"}],)"
              R"("VersionId":"1.0.1"})");
    hotfix.VersionIds = {"1.0.0"};
    EXPECT_EQ(ParseRecord<GameHotfixConfig>(WriteRecord(hotfix), "again").VersionIds,
              hotfix.VersionIds);
}

TEST(Records, ErrorsNameTheSourceAndTheReason) {
    try {
        ParseRecord<GameHotfixConfig>("{not json", "http://127.0.0.1:1/hotfix");
        FAIL();
    } catch (const JsonRecordError& e) {
        EXPECT_NE(std::string(e.what()).find("http://127.0.0.1:1/hotfix is not valid JSON"),
                  std::string::npos);
    }
    try {
        ParseRecord<VersionConfig>(R"({"isRelease":"yes"})", "/data/version");
        FAIL();
    } catch (const JsonRecordError& e) {
        EXPECT_NE(std::string(e.what()).find("/data/version: field \"isRelease\""),
                  std::string::npos);
    }
    EXPECT_THROW(ParseRecord<VersionConfig>("[]", "/data/version"), JsonRecordError);
    try {
        ParseRecord<ManifestList>(R"({"assetsList":[{"size":1e400}]})", "http://h/manifest");
        FAIL() << "a number beyond every number type was taken";
    } catch (const JsonRecordError& e) {
        EXPECT_NE(std::string(e.what()).find("http://h/manifest is not valid JSON"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace velmor
