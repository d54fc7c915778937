/*
 * Exercises loading a video by relative path: the loader copies it from the package folder to the
 * data folder and passes the target path to a callback. The fixture sets up both paths inside a
 * temporary folder and captures log lines, but leaves the data folder for the loader to create. A
 * copy is answered while frames run, so tests keep the answer in an optional and run frames until
 * it is set; a video copied earlier is answered within the call.
 */
#include "net/video_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "support/poll.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Holds what the callback received. Inside an optional, no answer yet stays distinct from an
// answer of false.
struct Answer {
    bool success;
    std::string valideUrl;
};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VideoLoaderTest : public ::testing::Test {
  protected:
    VideoLoaderTest() {
        engine.app().streamingAssetsPath = package.string();
        engine.app().persistentDataPath = data.string();
        fs::create_directories(package / "story");
        // The explicit length of 7 keeps the leading zero byte, at which a plain C string would
        // end. Together with 0xFF it shows that the copy does not treat the file as text.
        std::ofstream(package / "intro.mp4", std::ios::binary) << std::string("\0intro\xFF", 7);
        std::ofstream(package / "story" / "ch1.mp4", std::ios::binary) << "chapter one";
        Log::SetSink([this](LogType, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink captured this, so it has to go before the members, lines among them, are destroyed.
    ~VideoLoaderTest() override { Log::SetSink(nullptr); }

    // The callback writes through a captured reference, so the optional must outlive the request.
    VideoLoadOverCall Record(std::optional<Answer>& into) {
        return [&into](bool success, const std::string& url) { into = Answer{success, url}; };
    }
    void RunUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(test::PollUntil(done, [this] { engine.RunFrame(); }));
    }
    bool Logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Has to stay the first member: package and data are built from it, and it is destroyed last,
    // after the loader and the engine.
    test::TempDir dir;
    fs::path package = dir / "package";
    fs::path data = dir / "data";
    Engine engine;
    std::shared_ptr<VideoLoader> loader =
        SceneObject::Create("Videos")->AddComponent<VideoLoader>();
    std::vector<std::string> lines;
};

TEST_F(VideoLoaderTest, TheFirstRequestCopiesTheVideoAndLaterOnesAnswerAtOnce) {
    const std::string target = (data / "story" / "ch1.mp4").string();
    std::optional<Answer> first;
    loader->LoadVideo("story/ch1.mp4", Record(first));
    EXPECT_FALSE(first) << "answered within the call";
    EXPECT_TRUE(Logged("copy file to persistent " + (package / "story" / "ch1.mp4").string()));
    RunUntil([&] { return first.has_value(); });
    EXPECT_TRUE(first->success);
    EXPECT_EQ(first->valideUrl, target);
    EXPECT_EQ(Contents(target), "chapter one");

    std::optional<Answer> second;
    loader->LoadVideo("story/ch1.mp4", Record(second));
    // No frame runs between the call and this check, so the answer must have come from within
    // LoadVideo.
    ASSERT_TRUE(second) << "not answered within the call";
    EXPECT_TRUE(second->success);
    EXPECT_EQ(second->valideUrl, target);
}

TEST_F(VideoLoaderTest, AVideoThatIsNotInThePackageAnswersFalseWithTheTarget) {
    std::optional<Answer> answer;
    loader->LoadVideo("missing.mp4", Record(answer));
    RunUntil([&] { return answer.has_value(); });
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->valideUrl, (data / "missing.mp4").string());
    EXPECT_TRUE(Logged("copy video file failed !"));
    // A leftover file could pass for a finished copy at the next request.
    EXPECT_FALSE(fs::exists(data / "missing.mp4"));
}

TEST_F(VideoLoaderTest, OverlappingRequestsEachGetTheirOwnCopyAndAnswer) {
    std::optional<Answer> intro, chapter;
    loader->LoadVideo("intro.mp4", Record(intro));
    loader->LoadVideo("story/ch1.mp4", Record(chapter));
    // toFile shows only the latest request, so a copy still under way must keep its own paths for
    // the first answer to come out right.
    EXPECT_EQ(loader->toFile, (data / "story" / "ch1.mp4").string());
    RunUntil([&] { return intro && chapter; });
    EXPECT_EQ(intro->valideUrl, (data / "intro.mp4").string());
    EXPECT_EQ(Contents(data / "intro.mp4"), std::string("\0intro\xFF", 7));
    EXPECT_EQ(chapter->valideUrl, (data / "story" / "ch1.mp4").string());
    EXPECT_EQ(Contents(data / "story" / "ch1.mp4"), "chapter one");
}

TEST_F(VideoLoaderTest, APathThatLeavesItsFolderIsRefused) {
    // The file exists, so a refusal cannot be put down to a missing source.
    std::ofstream(dir / "secret.mp4") << "outside the package";
    // A parent step at the front, an absolute path, a parent step behind a real folder, and an
    // empty path. The third begins inside the package but resolves to secret.mp4 beside it.
    const std::vector<std::string> urls = {"../secret.mp4", (dir / "secret.mp4").string(),
                                           "story/../../secret.mp4", ""};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        std::optional<Answer> answer;
        EXPECT_THROW(loader->LoadVideo(url, Record(answer)), std::invalid_argument);
        // Runs a frame so that an answer queued in spite of the exception would show.
        engine.RunFrame();
        EXPECT_FALSE(answer);
    }
    // Not even the data folder was made, so the path is checked before any file work starts.
    EXPECT_FALSE(fs::exists(data));
}

}  // namespace
}  // namespace velmor
