/*
 * Checks that a Lua script can build and start a download batch with ImageDownloader and read the
 * results. The image travels from the loopback server through the downloader into the script's
 * callback, which copies it into a global for the C++ side to compare. Further lines change the
 * downloader's collections from Lua and read them from C++, which shows that both sides work on
 * the same objects.
 */
#include <gtest/gtest.h>

#include "net/image_downloader.h"
#include "net_lua_fixture.h"
#include "platform/settings/settings_store.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

class ImageDownloaderScripts : public test::NetLuaFixture {
  protected:
    void SetUp() override {
        engine.app().persistentDataPath = dir.path().string();
        SettingsStore::Open(dir / "settings.db");
        // The length of 6 is spelled out because the bytes contain a zero, at which a plain
        // literal would end.
        server.ServeBytes("/img/icons/a.png", std::string("\x89PNG\0a", 6));
        env->Globals().Set("base", server.Url("/img/"));
    }
    void TearDown() override {
        SettingsStore::Close();
        // The limit is static and the script sets it to 2, so it is put back to 5 for the tests
        // that follow.
        ImageDownloader::maxDownloadNum = 5;
    }
    test::TempDir dir;
    test::LoopbackServer server{test::LoopbackServer::Options{.keepAliveSeconds = 0}};
};

TEST_F(ImageDownloaderScripts, ABatchBuiltByAScriptReachesItsCallback) {
    Run(R"(
        local downloader = ImageDownloader.Instance
        ImageDownloader.maxDownloadNum = 2
        downloader:ClearTasks()
        local task = ImageDownloader.LoadTask()
        task.title, task.preUrl, task.fileName = 'a', base, 'icons/a.png'
        downloader:AddDownloadTask(task)
        downloader:SetDownloadCallBacks(function(images)
            got = {count = images.Count}
            for _, image in pairs(images) do got[image.title] = image.srouceByte end
        end, function() failed = true end, 'shop')
        downloader:StartDownLoad()
    )");
    RunUntil("got ~= nil");
    EXPECT_EQ(Eval<int>("got.count"), 1);
    EXPECT_EQ(Eval<std::string>("got.a"), std::string("\x89PNG\0a", 6));
    // The assignment in the script has reached the C++ static itself.
    EXPECT_EQ(ImageDownloader::maxDownloadNum, 2);
    // The collections are the downloader's own, seen through their methods.
    EXPECT_TRUE(Eval<bool>("ImageDownloader.Instance.beenLoadedDic:Get('a')"));
    EXPECT_EQ(Eval<std::string>("ImageDownloader.Instance.downloadTaskList:Get(0).fileName"),
              "icons/a.png");
    Run("ImageDownloader.Instance.failedDic:Set('a', 2)");
    EXPECT_EQ(ImageDownloader::Instance()->failedDic.at("a"), 2);
    // A Lua string assigned to srouceByte becomes a byte vector, here the two bytes x and y.
    Run("local over = ImageDownloader.OverTask(); over.srouceByte = 'xy';"
        "ImageDownloader.Instance.beenloadedImgs:Add(over)");
    EXPECT_EQ(ImageDownloader::Instance()->beenloadedImgs.back().srouceByte,
              (std::vector<uint8_t>{'x', 'y'}));
    // AddDownloadTask accepts the path; it is StartDownLoad that rejects it, and the message comes
    // back as a script error.
    EXPECT_NE(ErrorOf("local d = ImageDownloader.Instance; local t = ImageDownloader.LoadTask();"
                      "t.title, t.fileName = 'b', '../b.png'; d:ClearTasks(); d:AddDownloadTask(t);"
                      "d:StartDownLoad()")
                  .find("\"../b.png\" must be a relative path"),
              std::string::npos);
}

}  // namespace
}  // namespace velmor
