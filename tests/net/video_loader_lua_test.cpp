/*
 * Checks that a script can add a VideoLoader to a scene object, start a load and get the answer in
 * a Lua callback. The fixture lays out a package folder with one small file before the test, and
 * frames then run until the callback has set a global.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "net/video_loader.h"
#include "net_lua_fixture.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

class VideoLoaderScripts : public test::NetLuaFixture {
  protected:
    void SetUp() override {
        engine.app().streamingAssetsPath = (dir / "package").string();
        engine.app().persistentDataPath = (dir / "data").string();
        std::filesystem::create_directories(dir / "package");
        std::ofstream(dir / "package" / "intro.mp4") << "video";
    }
    test::TempDir dir;
};

TEST_F(VideoLoaderScripts, AScriptAddsTheLoaderAndGetsTheCopysPath) {
    // The callback stores both results in one table, so got stays nil until the answer is in;
    // got[1] is then the success flag and got[2] the path.
    Run(R"(
        loader = SceneObject('Videos'):AddComponent(VideoLoader)
        loader:LoadVideo('intro.mp4', function(ok, url) got = {ok, url} end)
    )");
    RunUntil("got ~= nil");
    EXPECT_TRUE(Eval<bool>("got[1]"));
    EXPECT_EQ(Eval<std::string>("got[2]"), (dir / "data" / "intro.mp4").string());
    // The refusal of an absolute path has to reach the script as an error with its text intact.
    EXPECT_NE(
        ErrorOf("loader:LoadVideo('/etc/passwd', function() end)").find("must be a relative path"),
        std::string::npos);
}

}  // namespace
}  // namespace velmor
