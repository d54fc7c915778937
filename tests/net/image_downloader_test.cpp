/*
 * Runs ImageDownloader against a loopback server, a temporary cache directory and a settings
 * store, and checks batches from start to callback. A batch is cleared, filled, given its
 * callbacks and then started, in that order; Prepare does all but the start, and RunBatch also
 * starts it and runs frames until one of the callbacks fires. Images found in the cache need no
 * request, others are fetched with retries, and the file names of a finished batch are stored
 * under a settings key. The next batch uses those names to delete files it no longer has.
 */
#include "net/image_downloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/settings/settings_store.h"
#include "support/loopback_server.h"
#include "support/poll.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using LoadTask = ImageDownloader::LoadTask;
using OverTask = ImageDownloader::OverTask;
using test::LoopbackServer;

constexpr const char* kKey = "shop_images";

// A file that is missing or can't be opened reads as an empty string, so comparing with real
// contents also proves that the file exists.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keyed by title because downloads may finish in any order.
std::map<std::string, std::string> ByTitle(const std::vector<OverTask>& images) {
    std::map<std::string, std::string> result;
    for (const auto& image : images)
        result[image.title] = std::string(image.srouceByte.begin(), image.srouceByte.end());
    return result;
}

// Gives the settings format: each name followed by a semicolon, in the order received, such as
// "a.png;icons/b.png;".
std::string StoredForm(const std::vector<OverTask>& images) {
    std::string names;
    for (const auto& image : images)
        names += image.fileName + ";";
    return names;
}

// Holds requests to one path until opened (or until the test ends).
class Gate {
  public:
    explicit Gate(LoopbackServer& server, const std::string& path, std::string body) {
        server.Get(path, [this, body](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so a test can see that the request has arrived while it is
            // still held.
            ++arrived;
            opened_.wait();
            response.set_content(body, "image/png");
        });
    }
    ~Gate() { Open(); }
    void Open() {
        // A promise accepts its value once and throws on a second try. The exchange lets an
        // explicit Open and the one in the destructor both run.
        if (!open_.exchange(true))
            promise_.set_value();
    }
    std::atomic<int> arrived{0};

  private:
    std::promise<void> promise_;
    // Made from promise_, so it has to be declared after it.
    std::shared_future<void> opened_ = promise_.get_future().share();
    std::atomic<bool> open_{false};
};

class ImageDownloaderTest : public ::testing::Test {
  protected:
    ImageDownloaderTest() {
        engine.app().persistentDataPath = root.string();
        SettingsStore::Open(dir / "settings.db");
        // Splits the log: error lines go to errors, all others to lines, where Logged looks for an
        // exact match.
        Log::SetSink([this](LogType type, std::string_view line) {
            (type == LogType::Error ? errors : lines).emplace_back(line);
        });
    }
    ~ImageDownloaderTest() override {
        // The sink writes into members of this fixture, so it is removed while they still exist.
        Log::SetSink(nullptr);
        SettingsStore::Close();
        ImageDownloader::maxDownloadNum = 5;
    }

    LoadTask Remote(const std::string& title, const std::string& fileName) {
        return {title, server.Url("/img/"), fileName};
    }
    void Serve(const std::string& fileName, const std::string& body) {
        server.ServeBytes("/img/" + fileName, body, "image/png");
    }
    // Writes straight into the cache directory, as if an earlier batch had left the file there.
    void Cache(const std::string& fileName, const std::string& body) {
        fs::create_directories((root / fileName).parent_path());
        std::ofstream(root / fileName, std::ios::binary) << body;
    }
    void Prepare(const std::vector<LoadTask>& tasks) {
        // Comes first because AddDownloadTask throws on a downloader that was not cleared.
        downloader->ClearTasks();
        for (const auto& task : tasks)
            downloader->AddDownloadTask(task);
        // The result and failures start afresh for each batch, but successes keeps counting over
        // the whole test, so a late callback of an older batch shows up in it.
        succeeded.reset();
        failures = 0;
        downloader->SetDownloadCallBacks(
            [this](std::vector<OverTask> images) {
                ++successes;
                succeeded = std::move(images);
            },
            [this] { ++failures; }, kKey);
    }
    void RunUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(test::PollUntil(done, [this] { engine.RunFrame(); }));
    }
    void RunBatch(const std::vector<LoadTask>& tasks) {
        Prepare(tasks);
        downloader->StartDownLoad();
        RunUntil([this] { return succeeded || failures > 0; });
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    bool Logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    test::TempDir dir;  // outlives the engine, whose end waits for the cache writes
    // A level below dir, which leaves room for files that lie outside the cache but still inside
    // the temporary directory.
    fs::path root = dir / "data";
    Engine engine;
    LoopbackServer server{LoopbackServer::Options{.keepAliveSeconds = 0}};
    ImageDownloader* downloader = ImageDownloader::Instance();
    std::optional<std::vector<OverTask>> succeeded;
    int successes = 0;
    int failures = 0;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

TEST_F(ImageDownloaderTest, DownloadsABatchIntoTheCacheAndStoresItsNames) {
    Serve("a.png", "image a");
    Serve("icons/b.png", "image b");
    RunBatch({Remote("a", "a.png"), Remote("b", "icons/b.png")});
    ASSERT_TRUE(succeeded);
    EXPECT_EQ(ByTitle(*succeeded),
              (std::map<std::string, std::string>{{"a", "image a"}, {"b", "image b"}}));
    EXPECT_EQ(Contents(root / "a.png"), "image a");
    EXPECT_EQ(Contents(root / "icons" / "b.png"), "image b");
    // The expected names are built from the result because either download may finish first.
    EXPECT_EQ(SettingsStore::Current().GetString(kKey), StoredForm(*succeeded));
    EXPECT_TRUE(Logged("startNum is 2"));
    EXPECT_TRUE(Logged("totalNum is 2"));
    EXPECT_TRUE(Logged("maxDownloadNum is 5"));
    // Extra frames give a second success callback the chance to appear.
    RunFrames(3);
    EXPECT_EQ(successes, 1);
    // The same batch started again without ClearTasks finds its images already held.
    EXPECT_THROW(downloader->StartDownLoad(), std::logic_error);
}

TEST_F(ImageDownloaderTest, ABatchThatIsAllCachedSendsNoRequest) {
    Cache("a.png", "cached a");
    Cache("deep/er/b.png", "cached b");
    RunBatch({Remote("a", "a.png"), Remote("b", "deep/er/b.png")});
    ASSERT_TRUE(succeeded);
    EXPECT_EQ(ByTitle(*succeeded),
              (std::map<std::string, std::string>{{"a", "cached a"}, {"b", "cached b"}}));
    EXPECT_EQ(server.requestCount(), 0u);
    // Cached images take no download slot, so nothing is started.
    EXPECT_TRUE(Logged("startNum is 0"));
    EXPECT_EQ(SettingsStore::Current().GetString(kKey), StoredForm(*succeeded));
}

TEST_F(ImageDownloaderTest, ANewBatchDeletesOnlyTheCachedFilesItNoLongerHas) {
    Cache("old.png", "old");
    Cache("keep.png", "kept");
    std::ofstream(dir / "outside.png") << "not the cache's";
    // The stored list also has an empty entry, which must be skipped, and a path that leads out of
    // the cache, which must be logged as an error and not deleted.
    SettingsStore::Current().SetString(kKey, "old.png;keep.png;;../outside.png;");
    Serve("new.png", "new");
    RunBatch({Remote("keep", "keep.png"), Remote("new", "new.png")});
    ASSERT_TRUE(succeeded);
    // Deletion may end after the success callback, so it is waited for.
    RunUntil([&] { return !fs::exists(root / "old.png"); });
    EXPECT_EQ(Contents(root / "keep.png"), "kept");
    EXPECT_EQ(Contents(dir / "outside.png"), "not the cache's");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"../outside.png\""), std::string::npos) << errors[0];
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ImageDownloaderTest, ResponseCodeZeroOfAFileReadIsASuccess) {
    std::ofstream(dir / "package.png") << "from a file";
    // The prefix is a directory instead of a URL, so the load has no HTTP status to report.
    RunBatch({{"p", dir.path().string() + "/", "package.png"}});
    ASSERT_TRUE(succeeded);
    EXPECT_EQ(ByTitle(*succeeded), (std::map<std::string, std::string>{{"p", "from a file"}}));
}

TEST_F(ImageDownloaderTest, AFailingTaskIsSentThreeTimesThenTheBatchFails) {
    server.ServeStatus("/img/missing.png", 404);
    Serve("a.png", "image a");
    RunBatch({Remote("missing", "missing.png"), Remote("a", "a.png")});
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(downloader->isDownloadError);
    // The request for a may still be on its way when the batch fails.
    RunUntil([&] { return server.requestCount() >= 4; });
    // Further frames would let a fourth try for the missing image reach the server.
    RunFrames(5);
    EXPECT_EQ(server.requestCount(), 4u);  // three for the missing image, one for a
    EXPECT_EQ(downloader->failedDic.at("missing"), 3);
    EXPECT_FALSE(succeeded);

    // A failed batch does not spoil the next one.
    RunBatch({Remote("a", "a.png")});
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(failures, 0);
}

// The parameter says whether a second image of the batch is already in the cache.
class FlakyImageTest : public ImageDownloaderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlakyImageTest, ATaskThatFailsTwiceAndThenLoadsEndsInSuccess) {
    bool otherImageCached = GetParam();
    std::atomic<int> tries{0};
    server.Get("/img/flaky.png", [&](const httplib::Request&, httplib::Response& response) {
        // Tries 1 and 2 answer 500 and try 3 succeeds, the last one before the batch would fail.
        if (++tries <= 2)
            response.status = 500;
        else
            response.set_content("finally", "image/png");
    });
    std::vector<LoadTask> tasks{Remote("flaky", "flaky.png")};
    if (otherImageCached) {
        Cache("other.png", "other");
        tasks.push_back(Remote("other", "other.png"));
    }
    RunBatch(tasks);
    ASSERT_TRUE(succeeded);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(ByTitle(*succeeded).at("flaky"), "finally");
    EXPECT_EQ(tries, 3);
    // Failures are counted per title: two here, one short of the three that end a batch.
    EXPECT_EQ(downloader->failedDic.at("flaky"), 2);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutACachedImage, FlakyImageTest, ::testing::Bool());

TEST_F(ImageDownloaderTest, AtMostMaxDownloadNumDownloadsRunAtOnce) {
    ImageDownloader::maxDownloadNum = 2;
    server.ServeStall("/img/.*");
    Prepare(
        {Remote("a", "a.png"), Remote("b", "b.png"), Remote("c", "c.png"), Remote("d", "d.png")});
    downloader->StartDownLoad();
    EXPECT_TRUE(Logged("startNum is 2"));
    // Two of the four tasks are now held by the server. The twenty frames that follow would let a
    // third request slip out if the limit of 2 did not hold.
    RunUntil([&] { return server.stalledCount() == 2; });
    RunFrames(20);
    EXPECT_EQ(server.stalledCount(), 2);
    EXPECT_EQ(server.requestCount(), 2u);
    server.ReleaseStalls();  // every answer is now a 503
    RunUntil([&] { return failures > 0; });
    EXPECT_FALSE(succeeded);
}

TEST_F(ImageDownloaderTest, ABatchThatCannotRunFailsBeforeTouchingAnything) {
    EXPECT_THROW(downloader->AddDownloadTask(Remote("a", "a.png")), std::logic_error);
    EXPECT_THROW(downloader->StartDownLoad(), std::logic_error);
    downloader->ClearTasks();
    downloader->AddDownloadTask(Remote("a", "a.png"));
    EXPECT_THROW(downloader->StartDownLoad(), std::logic_error) << "no SetDownloadCallBacks";

    Cache("a.png", "cached a");
    // Each batch pairs a good cached task with a bad one: a parent path, an absolute path, a path
    // that climbs out after a subdirectory, an empty name, and a title used twice.
    const std::vector<std::vector<LoadTask>> batches = {
        {Remote("a", "a.png"), Remote("x", "../x.png")},
        {Remote("a", "a.png"), Remote("x", (dir / "x.png").string())},
        {Remote("a", "a.png"), Remote("x", "icons/../../x.png")},
        {Remote("a", "a.png"), Remote("x", "")},
        {Remote("a", "a.png"), Remote("a", "b.png")},
    };
    for (const auto& batch : batches) {
        SCOPED_TRACE(batch.back().fileName);
        Prepare(batch);
        EXPECT_THROW(downloader->StartDownLoad(), std::invalid_argument);
        // Empty even though the first task is good and cached, so the whole batch is checked
        // before any of it is taken up.
        EXPECT_TRUE(downloader->beenLoadedDic.empty());
    }
    RunFrames(3);
    EXPECT_EQ(server.requestCount(), 0u);
    // All three escaping paths would have ended at this file: from the cache root,
    // "icons/../../x.png" goes down one level and up two.
    EXPECT_FALSE(fs::exists(dir / "x.png"));
    EXPECT_FALSE(succeeded);
}

TEST_F(ImageDownloaderTest, ANewBatchDropsWhatTheOldOneStillHadUnderWay) {
    Gate gate(server, "/img/old.png", "old image");
    Prepare({Remote("old", "old.png")});
    downloader->StartDownLoad();
    // The old request must have reached the server before the new batch starts, or there would be
    // nothing under way to drop.
    RunUntil([&] { return gate.arrived == 1; });

    Serve("new.png", "new image");
    RunBatch({Remote("new", "new.png")});
    ASSERT_TRUE(succeeded);
    // The old answer is released only after the new batch has succeeded, so it comes back to a
    // downloader that has moved on.
    gate.Open();
    auto* pump = CoroutineReplacer::Instance();
    RunUntil([&] { return pump->LoadingList.empty(); });
    RunFrames(3);
    // The late answer triggers no second callback, and the checks below show that it adds neither
    // an image nor a stored name.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ByTitle(downloader->beenloadedImgs),
              (std::map<std::string, std::string>{{"new", "new image"}}));
    EXPECT_EQ(SettingsStore::Current().GetString(kKey), "new.png;");
}

}  // namespace
}  // namespace velmor
