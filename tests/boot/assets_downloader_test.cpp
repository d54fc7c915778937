/*
 * Drives AssetsDownloader against a loopback HTTP server, with real files under a temporary
 * folder. A case typically fills the update list and the server's bodies, presets failures, a gate
 * or an earlier resume record, and then starts the download with callbacks that count. The test's
 * thread runs engine frames until a condition holds, while server threads answer and log requests
 * under a shared mutex. Afterwards the stored files, the resume record, the fetch log and the
 * counters are compared. Routes, list and presets must be in place before the start.
 */
#include "boot/assets_downloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "crypto/sha256.h"
#include "platform/base/replace_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/settings/settings_store.h"
#include "support/loopback_server.h"
#include "support/poll.h"
#include "support/recorded_durability.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// A missing file reads as "", just like an empty one, so a resume record not yet written can be
// polled as one without indices.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The stream is a temporary that closes at the end of its statement, so the text is in the file
// when this returns.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The indices of a resume record, with how often each occurs.
std::multiset<std::string> RecordedIndices(const std::string& record) {
    std::multiset<std::string> indices;
    std::stringstream pieces(record);
    std::string piece;
    // A record such as ",0,3,1" starts with a comma, so its first piece is empty and has to be
    // dropped.
    while (std::getline(pieces, piece, ','))
        if (!piece.empty())
            indices.insert(piece);
    return indices;
}

class AssetsDownloaderTest : public ::testing::Test {
  protected:
    // The settings store lies beside the storage root, not in it, so a walk over the root meets
    // only what the download left there.
    void SetUp() override {
        fs::create_directories(root());
        engine.app().persistentDataPath = root().string();
        SettingsStore::Open(dir / "settings.db");
    }
    // Runs before the fixture's members are destroyed, so the store is closed while its folder
    // still exists.
    void TearDown() override { SettingsStore::Close(); }

    fs::path root() const { return dir / "storage"; }

    // Adds a file to the server and to the update list.
    void AddFile(const std::string& manifestPath, const std::string& body) {
        // The server is asked for "ui/login/bg.ab" while the list keeps "ui#login#bg.ab", so the
        // two are stored under different spellings.
        std::string assetPath = manifestPath;
        std::replace(assetPath.begin(), assetPath.end(), '#', '/');
        std::lock_guard lock(mutex);
        bodies[assetPath] = body;
        // The last field is a made-up label, not the MD5 of the body; the size is the real one,
        // and a body of another length counts as a failed attempt.
        list.push_back({manifestPath, static_cast<int64_t>(body.size()), "md5-" + manifestPath});
        totalSize += static_cast<double>(body.size());
    }

    // The file's first `times` answers are 500.
    void FailFirst(const std::string& assetPath, int times) {
        std::lock_guard lock(mutex);
        failuresLeft[assetPath] = times;
    }

    // Routes registered before this one (a case's own answers) take precedence.
    void ServeFiles() {
        server.Get("/res/(.*)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       Serve(request.matches[1], response);
                   });
    }

    // Holds every answer until the returned promise is fulfilled.
    std::promise<void> CloseGate() {
        // Close the gate before Start, since an answer takes its copy of the gate on entry. Keep
        // the returned promise: dropping it makes the future ready too and lets the answers go.
        std::promise<void> open;
        std::lock_guard lock(mutex);
        gate = open.get_future().share();
        return open;
    }

    // Runs on the server's threads, several calls at once, so what it shares with the test is
    // atomic or guarded by the mutex.
    void Serve(const std::string& assetPath, httplib::Response& response) {
        int now = ++concurrent;
        int seen = maxConcurrent.load();
        // Raises the maximum to this call's count without ever lowering it. A failed exchange
        // reloads `seen`: with now 3 and seen 2, if another thread stores 4 first, seen becomes 4
        // and the loop ends.
        while (now > seen && !maxConcurrent.compare_exchange_weak(seen, now)) {
        }
        std::shared_future<void> wait;
        {
            // Only the copy is made under the lock. Waiting with the mutex held would block the
            // other answers and Fetched().
            std::lock_guard lock(mutex);
            wait = gate;
        }
        // Without CloseGate the future has no shared state, and waiting on it would be undefined.
        if (wait.valid())
            wait.wait();
        std::string body;
        int failures = 0;
        {
            std::lock_guard lock(mutex);
            // A path that was never added yields an empty body with a success status, not a 404.
            body = bodies[assetPath];
            // Yields the count before the decrement: a preset of 3 gives 3, 2, 1 and then 0, so
            // three answers are 500 and the fourth carries the body.
            failures = failuresLeft[assetPath] > 0 ? failuresLeft[assetPath]-- : 0;
            // Failed answers are logged as well, so the fetch log counts attempts and not files.
            fetched.push_back(assetPath);
        }
        // The count drops before the body is sent, so maxConcurrent bounds the handlers running at
        // once and not the transfers.
        --concurrent;
        if (failures > 0) {
            response.status = 500;
            return;
        }
        response.set_content(body, "application/octet-stream");
    }

    // Comes last in a case's setup: the list and total are handed over as they stand, and the
    // catch-all route registered here yields to routes added earlier.
    void Start() {
        ServeFiles();
        auto object = SceneObject::Create("downloader");
        downloader = object->AddComponent<AssetsDownloader>();
        // Set before SetDownLoads, which stores the list's digest: a verified list has a different
        // digest from the same list unverified.
        downloader->verifyDigests = verify;
        downloader->SetDownLoads("10000", server.Url("/res"), totalSize, list);
        downloader->StarDownLoad(
            [this] {
                // Counted before the hook runs; the hook runs inside the callback, so it sees the
                // state at the very moment of the save.
                ++saved;
                if (onSaved)
                    onSaved();
            },
            [this] { ++downloadOver; }, [this] { ++updates; }, [this] { ++errors; });
    }

    // Runs frames until the condition holds, keeping track of the requests in the pump.
    template <class Done>
    bool RunUntil(Done done) {
        // The frames run on the calling thread, and the pump is sampled after each of them.
        return test::PollUntil(done, [this] {
            engine.RunFrame();
            maxInPump = std::max(maxInPump, CoroutineReplacer::Instance()->LoadingList.size());
        });
    }
    bool RunUntilSaved() {
        return RunUntil([this] { return saved > 0; });
    }
    // An empty pump means no request is left. The downloader's worker may still be flushing files
    // or writing the record.
    bool RunUntilIdle() {
        return RunUntil([] { return CoroutineReplacer::Instance()->LoadingList.empty(); });
    }

    // Returns a copy, because server threads may still append to the log.
    std::vector<std::string> Fetched() {
        std::lock_guard lock(mutex);
        return fetched;
    }
    std::string ResumeRecord() const { return ReadFile(root() / "donwload_cache.txt"); }
    // The key ends in the first argument that Start gives to SetDownLoads.
    std::string StoredDigest() const {
        return SettingsStore::Current().GetString("download_list_key_10000");
    }

    // Declared first and so destroyed last, after the server and the engine that use the folder.
    test::TempDir dir;
    // Outlives the downloader's worker, which calls it.
    std::optional<test::RecordedDurability> calls;
    test::LoopbackServer server;
    Engine engine{ClockMode::Virtual};

    std::mutex mutex;
    std::map<std::string, std::string> bodies;
    std::map<std::string, int> failuresLeft;
    std::vector<std::string> fetched;
    std::atomic<int> concurrent{0};
    std::atomic<int> maxConcurrent{0};
    std::shared_future<void> gate;

    std::vector<ManifestConfig> list;
    double totalSize = 0;
    bool verify = false;
    std::shared_ptr<AssetsDownloader> downloader;
    // Plain ints, which is enough only while the callbacks run on the test's thread, within a
    // frame or a call into the downloader.
    int saved = 0, downloadOver = 0, updates = 0, errors = 0;
    std::function<void()> onSaved;
    size_t maxInPump = 0;
};

TEST_F(AssetsDownloaderTest, FetchesNestedPathsFourAtATimeAndRecordsEveryFinishedFile) {
    AddFile("ui#login#bg.ab", std::string(3000, 'b'));
    // Each file gets its own length and letter, so a body stored under another file's path would
    // show.
    for (int i = 0; i < 9; ++i)
        AddFile("pack#file" + std::to_string(i) + ".ab", std::string(100 + i, 'a' + i));
    Start();
    ASSERT_TRUE(RunUntilSaved());

    EXPECT_EQ(ReadFile(root() / "ui" / "login" / "bg.ab"), std::string(3000, 'b'));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ReadFile(root() / "pack" / ("file" + std::to_string(i) + ".ab")),
                  std::string(100 + i, 'a' + i));
    EXPECT_EQ(Fetched().size(), 10u);
    auto fetchedPaths = Fetched();
    EXPECT_EQ(std::count(fetchedPaths.begin(), fetchedPaths.end(), "ui/login/bg.ab"), 1);
    // Four transfer at once; four more wait behind them on the transfer thread.
    EXPECT_EQ(maxInPump,
              static_cast<size_t>(AssetsDownloader::kTaskCount + AssetsDownloader::kTasksWaiting));
    // An upper bound only: handlers may finish so quickly that four of them never overlap.
    EXPECT_LE(maxConcurrent.load(), 4);
    // Comparing multisets also catches an index recorded twice.
    EXPECT_EQ(RecordedIndices(ResumeRecord()),
              (std::multiset<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Each index is written with a comma in front, so more can be appended without looking at what
    // is there.
    EXPECT_EQ(ResumeRecord().front(), ',');
    EXPECT_EQ(StoredDigest(), AssetsDownloader::ListDigest(list));
    EXPECT_EQ(downloader->loadedSize, totalSize);
    EXPECT_EQ(AssetsDownloader::loadedNum, 10);
    EXPECT_EQ(saved, 1);
    // A completed update is announced through the first callback alone.
    EXPECT_EQ(downloadOver, 0);
    EXPECT_EQ(errors, 0);
    EXPECT_GT(updates, 0);

    // The frame after the save must be quiet, with neither a second save nor another progress
    // call.
    int updatesAtSave = updates;
    engine.RunFrame();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(updates, updatesAtSave);
}

// Each time the resume record is put in place it names only files already flushed, and
// by the time the update may be saved every file, its folder and the record are flushed.
TEST_F(AssetsDownloaderTest, TheRecordNamesOnlyFlushedFilesAndTheSaveComesAfterEveryFlush) {
    // Has to exist before Start, or the first events of the download would be missed.
    calls.emplace();
    // Many more files than the eight the pump holds, so flushing and downloading can overlap. They
    // alternate between two folders to have more than one folder to flush.
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i)
        AddFile(std::string(i % 2 ? "odd" : "even") + "#f" + std::to_string(i) + ".ab",
                std::string(2000 + i, static_cast<char>('a' + i % 26)));
    // Hides the fixture's mutex. It guards the two variables below, which the watcher changes on
    // whichever thread does the rename.
    std::mutex mutex;
    int records = 0;
    std::vector<std::string> unflushed;
    // The watcher reads the new record through `from`, so it has to be called before the rename
    // moves that file away.
    calls->WatchRenames([&](const fs::path& from, const fs::path& to) {
        if (to.filename() != "donwload_cache.txt")
            return;
        auto events = calls->events();
        std::lock_guard lock(mutex);
        ++records;
        // Index 7 stands for f7.ab, so "data f7.ab" must already be among the events when a record
        // naming 7 is put in place.
        for (const auto& index : RecordedIndices(ReadFile(from)))
            if (std::find(events.begin(), events.end(), "data f" + index + ".ab") == events.end())
                unflushed.push_back(index);
    });
    std::vector<std::string> atSave;
    // Taken inside the callback, so a flush that came only after the save cannot count.
    onSaved = [&] { atSave = calls->events(); };
    Start();
    // The empty record of a new list is written before the download starts.
    size_t beforeDownload = calls->eventsOn(std::this_thread::get_id()).size();
    ASSERT_TRUE(RunUntilSaved());

    std::lock_guard lock(mutex);
    EXPECT_GE(records, 1);
    EXPECT_EQ(unflushed, std::vector<std::string>{});
    // Position of the last such event, or -1 if there is none. With five events and a match at
    // index 3, rend() - found is 4, and less one gives 3.
    auto last = [&](const std::string& event) {
        auto found = std::find(atSave.rbegin(), atSave.rend(), event);
        return found == atSave.rend() ? -1 : static_cast<int>(atSave.rend() - found) - 1;
    };
    int lastRecord = last("rename donwload_cache.txt");
    for (int i = 0; i < kFiles; ++i) {
        std::string name = "f" + std::to_string(i) + ".ab";
        int flushed = last("data " + name);
        // Checked first, because a missing flush is -1 and would let the two comparisons below
        // pass.
        ASSERT_GE(flushed, 0) << name;
        // The folder's flush makes the file's new name durable, so it has to follow the flush of
        // the data. A folder never flushed gives -1 and fails here.
        EXPECT_GT(last(i % 2 ? "folder odd" : "folder even"), flushed) << name;
        EXPECT_GT(lastRecord, flushed) << name;
        EXPECT_EQ(ReadFile(root() / (i % 2 ? "odd" : "even") / name),
                  std::string(2000 + i, static_cast<char>('a' + i % 26)));
    }
    EXPECT_EQ(RecordedIndices(ResumeRecord()).size(), static_cast<size_t>(kFiles));
    // The frame loop only renames; every flush is the worker's.
    auto onFrames = calls->eventsOn(std::this_thread::get_id());
    // Starts behind the events counted before the download, which belong to the empty record.
    for (size_t i = beforeDownload; i < onFrames.size(); ++i)
        EXPECT_TRUE(onFrames[i].starts_with("rename f")) << onFrames[i];
}

// A flush that fails is a failed save: the record never names the files not known
// flushed, the error is reported at once (a full disk with its folder), and they are
// fetched again after it.
class AssetsDownloaderFlushFailureTest : public AssetsDownloaderTest,
                                         public ::testing::WithParamInterface<int> {};

TEST_P(AssetsDownloaderFlushFailureTest, NeverLetsTheRecordNameTheFileAndFetchesItAgain) {
    const int failure = GetParam();
    calls.emplace();
    // The hook returns the errno an event is to fail with, or 0 to let it through.
    calls->FailWhen(
        [failure](const std::string& event) { return event == "data f3.ab" ? failure : 0; });
    // File number and list index agree, so "3" in the record means f3.ab.
    for (int i = 0; i < 6; ++i)
        AddFile("f" + std::to_string(i) + ".ab", "content " + std::to_string(i));
    Start();
    ASSERT_TRUE(RunUntil([this] { return errors > 0; }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(downloader->isDownloadError);
    // Only a full disk names a folder; for EIO the field stays empty.
    EXPECT_EQ(downloader->outOfSpaceFolder, failure == ENOSPC ? root().string() : "");
    // Nothing is said of the other indices, as it depends on timing which of them were flushed
    // before the failure.
    EXPECT_FALSE(RecordedIndices(ResumeRecord()).contains("3"));

    // An empty hook fails nothing. It has to be cleared before continuing, or the flush of f3.ab
    // would fail again.
    calls->FailWhen({});
    downloader->ContinueDownload();
    ASSERT_TRUE(RunUntilSaved());
    // Once before the failed flush and once after it. Other files may have been fetched again too,
    // so only f3.ab is counted.
    auto fetchedNow = Fetched();
    EXPECT_EQ(std::count(fetchedNow.begin(), fetchedNow.end(), "f3.ab"), 2);
    EXPECT_EQ(ReadFile(root() / "f3.ab"), "content 3");
    EXPECT_EQ(RecordedIndices(ResumeRecord()),
              (std::multiset<std::string>{"0", "1", "2", "3", "4", "5"}));
    // A file fetched twice still counts once, in the number as in the size.
    EXPECT_EQ(AssetsDownloader::loadedNum, 6);
    EXPECT_EQ(downloader->loadedSize, totalSize);
}

INSTANTIATE_TEST_SUITE_P(Errors, AssetsDownloaderFlushFailureTest, ::testing::Values(EIO, ENOSPC),
                         [](const auto& info) { return info.param == EIO ? "EIO" : "ENOSPC"; });

// Bodies go to their files as they arrive and are digested there: a large one lands
// whole, and one whose digest is not the signed one never replaces the stored file.
TEST_F(AssetsDownloaderTest, AVerifiedBodyLandsWholeAndAForgedOneNeverReplacesTheStoredFile) {
    // Twelve MiB, so the body arrives in many pieces.
    std::string large(size_t{12} << 20, '\0');
    // A period of 251 does not line up with pieces sized in powers of two: byte 0 is 0 but byte
    // 256 is 5, so a lost, repeated or swapped piece changes the content.
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i % 251);
    AddFile("large.ab", large);
    // AddFile sets no SHA-256, so it is filled in on the entry just added.
    list.back().sha256 = Sha256::HexOf(large);
    AddFile("forged.ab", "a forged body");
    // The listed size is that of the served body, so the length agrees and only the digest can
    // refuse this file.
    list.back().sha256 = Sha256::HexOf("the signed body");
    WriteFile(root() / "forged.ab", "old");
    verify = true;
    Start();
    ASSERT_TRUE(RunUntil([this] { return errors > 0; }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ReadFile(root() / "large.ab"), large);
    EXPECT_EQ(ReadFile(root() / "forged.ab"), "old");
    EXPECT_EQ(downloader->unverifiedFile, "forged.ab");
    // Its end waits for the worker, which may be replacing the resume record.
    SceneObject::Destroy(downloader->sceneObject());
    engine.RunFrame();
    // A flat walk is enough, as both files of this case lie directly in the root.
    for (const auto& entry : fs::directory_iterator(root()))
        EXPECT_FALSE(IsReplacementTemporary(entry.path().filename().string())) << entry.path();
}

TEST_F(AssetsDownloaderTest, ListOfTwoKeepsTwoRequestsInFlight) {
    // Held answers keep both requests open together; without the gate the first could be over
    // before the second arrives.
    auto open = CloseGate();
    AddFile("a.ab", "aaa");
    AddFile("b.ab", "bbb");
    Start();
    ASSERT_TRUE(RunUntil([this] { return concurrent == 2; }));
    open.set_value();
    ASSERT_TRUE(RunUntilSaved());
    // Neither more than the list holds, nor one after the other.
    EXPECT_EQ(maxInPump, 2u);
}

// The third fields are joined without a separator, "a" and "bc" to "abc"; names and sizes do not
// enter.
TEST(AssetsDownloader, ListDigestIsTheMd5OfTheEntriesDigestsInOrder) {
    EXPECT_EQ(AssetsDownloader::ListDigest({}), "d41d8cd98f00b204e9800998ecf8427e");
    // MD5 of "abc", in lower case.
    EXPECT_EQ(AssetsDownloader::ListDigest({{"x", 1, "a"}, {"y", 2, "bc"}}),
              "900150983cd24fb0d6963f7d28e17f72");
    // A verified list never shares its resume record with the same list unverified.
    std::vector<ManifestConfig> signed_ = {{"x", 1, "a", "b"}, {"y", 2, "c"}};
    // A fourth field follows the third of its entry, so "a", "b" and "c" join to "abc" once more.
    // The flag alone makes the digest below differ.
    EXPECT_EQ(AssetsDownloader::ListDigest(signed_), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(AssetsDownloader::ListDigest(signed_, true), AssetsDownloader::ListDigest(signed_));
}

TEST_F(AssetsDownloaderTest, AFileThatFailsThreeTimesAndThenSucceedsShowsNoError) {
    AddFile("a.ab", "aaa");
    AddFile("flaky.ab", "fff");
    AddFile("c.ab", "ccc");
    // One failure fewer than it takes to report an error.
    FailFirst("flaky.ab", 3);
    Start();
    ASSERT_TRUE(RunUntilSaved());
    EXPECT_EQ(errors, 0);
    auto fetchedNow = Fetched();
    // Three answers of 500 and then the one that carries the body.
    EXPECT_EQ(std::count(fetchedNow.begin(), fetchedNow.end(), "flaky.ab"), 4);
    EXPECT_EQ(ReadFile(root() / "flaky.ab"), "fff");
    // Failures are counted under the list index as text, and flaky.ab is the second entry. Success
    // leaves no count behind, so a later failure would start from zero.
    EXPECT_EQ(downloader->failedDic["1"], 0);
}

TEST_F(AssetsDownloaderTest, FourFailuresReportOnceAndContinueRetriesTheFailedFileFirst) {
    AddFile("bad.ab", "new content");
    for (int i = 0; i < 6; ++i)
        AddFile("ok" + std::to_string(i) + ".ab", "ok");
    // Uses up the four attempts exactly, so the first request after ContinueDownload succeeds.
    FailFirst("bad.ab", 4);
    WriteFile(root() / "bad.ab", "old content");
    Start();
    ASSERT_TRUE(RunUntil([this] { return errors > 0; }));
    ASSERT_TRUE(RunUntilIdle());
    // Requests already in flight finish and are recorded; none starts after the error.
    size_t fetchedAtError = Fetched().size();
    // Plenty of frames in which a retry or a waiting file could still be sent, if the error did
    // not stop the download.
    for (int i = 0; i < 30; ++i)
        engine.RunFrame();
    EXPECT_EQ(Fetched().size(), fetchedAtError);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(downloader->isDownloadError);
    EXPECT_EQ(ReadFile(root() / "bad.ab"), "old content");
    // Of the fetches, four were the failed attempts at bad.ab and the rest were finished files: 7
    // fetches would mean 3 files loaded.
    EXPECT_EQ(static_cast<size_t>(AssetsDownloader::loadedNum), fetchedAtError - 4);

    // The order in which the server takes parallel requests is its own: the failed file
    // must be the first one sent again.
    downloader->ContinueDownload();
    EXPECT_FALSE(downloader->isDownloadError);
    // Looked at before any frame runs, since ContinueDownload puts its requests into the pump
    // itself.
    const auto& sent = CoroutineReplacer::Instance()->LoadingList;
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().webRequest->url(), server.Url("/res/bad.ab"));
    ASSERT_TRUE(RunUntilSaved());
    EXPECT_EQ(ReadFile(root() / "bad.ab"), "new content");
    // Four failed attempts and one success for each of the seven files, so nothing finished before
    // the error is fetched again.
    EXPECT_EQ(Fetched().size(), 4u + 7u);
    EXPECT_EQ(errors, 1);
}

// One way for victim.ab to fail. `arrange` is a plain function pointer, so the lambdas given for
// it cannot capture and receive the server and root as arguments.
struct BadAnswer {
    const char* name;
    void (*arrange)(test::LoopbackServer& server, const fs::path& root);

    // GoogleTest finds this through the argument's type and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const BadAnswer& answer, std::ostream* out) { *out << answer.name; }
};

class AssetsDownloaderBadAnswerTest : public AssetsDownloaderTest,
                                      public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(AssetsDownloaderBadAnswerTest, IsAFailedAttemptThatLeavesTheOldFile) {
    // Comes first: its route must precede the catch-all one of Start, and its folder must exist
    // before the check below.
    GetParam().arrange(server, root());
    AddFile("good.ab", "good");
    AddFile("victim.ab", "victim body");
    // With a folder at the path there is no old file to keep, and none could be written there.
    bool folderInTheWay = fs::is_directory(root() / "victim.ab");
    if (!folderInTheWay)
        WriteFile(root() / "victim.ab", "old");
    Start();
    ASSERT_TRUE(RunUntil([this] { return errors > 0; }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(ReadFile(root() / "good.ab"), "good");
    if (!folderInTheWay) {
        EXPECT_EQ(ReadFile(root() / "victim.ab"), "old");
    }
    // The record is written once the good file is flushed, off the main thread.
    EXPECT_TRUE(RunUntil([this] { return !RecordedIndices(ResumeRecord()).empty(); }));
    // good.ab was added first and has index 0; victim.ab, index 1, must not appear.
    EXPECT_EQ(RecordedIndices(ResumeRecord()), std::multiset<std::string>{"0"});
    // Taken from the server's own log, because a route set by the case bypasses Serve and so never
    // reaches Fetched().
    auto requests = server.requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r.path == "/res/victim.ab"; }),
              4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AssetsDownloaderBadAnswerTest,
                         ::testing::Values(BadAnswer{"Status404",
                                                     [](test::LoopbackServer& s, const fs::path&) {
                                                         s.ServeStatus("/res/victim.ab", 404, "no");
                                                     }},
                                           BadAnswer{"HangUpMidBody",
                                                     [](test::LoopbackServer& s, const fs::path&) {
                                                         s.ServeTruncated("/res/victim.ab",
                                                                          "victim body", 3);
                                                     }},
                                           BadAnswer{"BodyShorterThanTheManifestSays",
                                                     [](test::LoopbackServer& s, const fs::path&) {
                                                         // A complete answer of 3 bytes where the list says
                                                         // 11, so only the size gives it away.
                                                         s.ServeBytes("/res/victim.ab", "vic");
                                                     }},
                                           BadAnswer{
                                               "FolderAtTheSavePath",
                                               [](test::LoopbackServer&, const fs::path& root) {
                                                   // The child keeps the folder from being empty, so a
                                                   // plain remove could not clear the way either.
                                                   fs::create_directories(root / "victim.ab" / "x");
                                               }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The digest threads read the bodies where they lie: a download ended while they do must
// not free a body under them (the sanitizer builds see it), and keeps nothing.
TEST_F(AssetsDownloaderTest, AVerifiedDownloadEndedWhileLargeFilesArriveKeepsNothing) {
    constexpr size_t kSize = size_t{1} << 20;
    // The server's threads may still be in the handler when the test's body ends: they hold
    // what they use.
    auto sending = std::make_shared<std::atomic<int>>(0);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.Get("/res/big.*",
               [sending, released](const httplib::Request&, httplib::Response& response) {
                   response.set_content_provider(
                       kSize, "application/octet-stream",
                       [sending, released](size_t offset, size_t, httplib::DataSink& sink) {
                           // The first half goes out in eight pieces of 64 KiB. At offset 512 KiB
                           // the handler reports itself and blocks, and returning false then
                           // breaks off the answer.
                           if (offset >= kSize / 2) {
                               ++*sending;
                               released.wait();
                               return false;
                           }
                           std::string piece(64 << 10, 'b');
                           return sink.write(piece.data(), piece.size());
                       });
               });
    AddFile("big1.ab", std::string(kSize, 'b'));
    AddFile("big2.ab", std::string(kSize, 'b'));
    verify = true;
    Start();
    // Both bodies are half sent and neither can finish, so the download is certain to end in the
    // middle of them.
    ASSERT_TRUE(RunUntil([&] { return *sending == 2; }));
    SceneObject::Destroy(downloader->sceneObject());
    engine.RunFrame();
    // Only now may the handlers go on; releasing them earlier could end the transfers before the
    // downloader is gone.
    release.set_value();
    for (const char* name : {"big1.ab", "big2.ab"})
        EXPECT_FALSE(fs::exists(root() / name)) << name;
    // A download that is ended reports neither success nor failure.
    EXPECT_EQ(saved + errors, 0);
}

TEST_F(AssetsDownloaderTest, PathsThatLeaveTheStorageRootAreNeverFetched) {
    AddFile("first.ab", "1");
    // Becomes "../../escape.ab", which from the storage root leads to the folder above the
    // temporary one.
    list.push_back({"..#..#escape.ab", 5, "x"});
    // Becomes the absolute "/etc/passwd"; joined to a std::filesystem path, it would replace the
    // root altogether.
    list.push_back({"#etc#passwd", 5, "y"});
    AddFile("last.ab", "2");
    Start();
    ASSERT_TRUE(RunUntil([this] { return errors > 0; }));
    ASSERT_TRUE(RunUntilIdle());
    // The refused entry stops the download, so last.ab behind it is not asked for either.
    EXPECT_EQ(Fetched(), std::vector<std::string>{"first.ab"});
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.ab"));
    EXPECT_EQ(errors, 1);

    // The refused entry comes up again at once, so the second error is there before any frame has
    // run.
    downloader->ContinueDownload();
    EXPECT_EQ(errors, 2);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Fetched(), std::vector<std::string>{"first.ab"});
}

TEST_F(AssetsDownloaderTest, ResumesCountingTheRecordInOneFrameWhileTheOthersAreFetched) {
    for (int i = 0; i < 5; ++i)
        AddFile("f" + std::to_string(i) + ".ab", "content " + std::to_string(i));
    // The stored digest must match the finished list, or the record would be emptied; hence this
    // comes after the last AddFile.
    SettingsStore::Current().SetString("download_list_key_10000",
                                       AssetsDownloader::ListDigest(list));
    // Names three of the five files, out of order, which leaves 2 and 4 to fetch.
    WriteFile(root() / "donwload_cache.txt", ",0,3,1");
    auto open = CloseGate();

    Start();
    // The two files left are asked for at once, before any frame has run.
    ASSERT_TRUE(test::PollUntil([this] { return concurrent == 2; }));
    std::vector<int> finishedPerFrame;
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame();
        finishedPerFrame.push_back(AssetsDownloader::loadedNum);
    }
    // All three recorded files count in the first frame, and the closed gate keeps the number from
    // rising after it.
    EXPECT_EQ(finishedPerFrame, (std::vector<int>{3, 3, 3}));
    open.set_value();
    ASSERT_TRUE(RunUntilSaved());

    std::vector<std::string> fetchedNow = Fetched();
    std::sort(fetchedNow.begin(), fetchedNow.end());
    EXPECT_EQ(fetchedNow, (std::vector<std::string>{"f2.ab", "f4.ab"}));
    // The old record stays and the files counted from it are appended again, so 0, 1 and 3 occur
    // twice and the fetched 2 and 4 once. Readers of the record must accept duplicates.
    EXPECT_EQ(RecordedIndices(ResumeRecord()),
              (std::multiset<std::string>{"0", "0", "1", "1", "2", "3", "3", "4"}));
    // rfind with position 0 can only match at the start, so this tests for the old record as a
    // prefix.
    EXPECT_EQ(ResumeRecord().rfind(",0,3,1", 0), 0u);
    EXPECT_EQ(downloader->loadedSize, totalSize);
}

TEST_F(AssetsDownloaderTest, AListWhollyInTheRecordIsSavedInTheFirstFrameWithoutARequest) {
    for (int i = 0; i < 300; ++i)
        AddFile("f" + std::to_string(i) + ".ab", "x");
    std::string record;
    // Written from last to first, so counting cannot lean on the record being sorted.
    for (int i = 299; i >= 0; --i)
        record += "," + std::to_string(i);
    SettingsStore::Current().SetString("download_list_key_10000",
                                       AssetsDownloader::ListDigest(list));
    WriteFile(root() / "donwload_cache.txt", record);

    Start();
    engine.RunFrame();
    EXPECT_EQ(saved, 1);
    // One progress call for all 300 files together, not one for each.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(AssetsDownloader::loadedNum, 300);
    EXPECT_EQ(downloader->loadedSize, totalSize);
    EXPECT_TRUE(CoroutineReplacer::Instance()->LoadingList.empty());
    EXPECT_TRUE(server.requests().empty());
    // Those files were durable already: the record is rewritten without holding them up,
    // and is whole once the downloader ends.
    SceneObject::Destroy(downloader->sceneObject());
    engine.RunFrame();
    EXPECT_EQ(ResumeRecord().rfind(record, 0), 0u);
    // The 300 old entries and the same 300 appended once more.
    EXPECT_EQ(RecordedIndices(ResumeRecord()).size(), 600u);
}

TEST_F(AssetsDownloaderTest, ARecordOfAnotherListIsEmptiedAndEverythingFetched) {
    AddFile("a.ab", "a");
    AddFile("b.ab", "b");
    // The record below names both files, so only this mismatch keeps them from being taken as
    // done.
    SettingsStore::Current().SetString("download_list_key_10000", "digest of another list");
    WriteFile(root() / "donwload_cache.txt", ",0,1");
    // Start is not used here, because the checks belong between SetDownLoads and StarDownLoad.
    ServeFiles();
    auto object = SceneObject::Create("downloader");
    downloader = object->AddComponent<AssetsDownloader>();
    downloader->SetDownLoads("10000", server.Url("/res"), totalSize, list);
    // SetDownLoads has already emptied the record and stored the new digest, so a stop right after
    // it cannot pair the old indices with the new list.
    EXPECT_EQ(ResumeRecord(), "");
    EXPECT_EQ(StoredDigest(), AssetsDownloader::ListDigest(list));

    downloader->StarDownLoad([this] { ++saved; }, nullptr, [this] { ++updates; },
                             [this] { ++errors; });
    ASSERT_TRUE(RunUntilSaved());
    EXPECT_EQ(Fetched().size(), 2u);
}

}  // namespace
}  // namespace velmor
