/*
 * Checks the handler that writes a download to a temporary file beside its target and gives it the
 * target's name once it is complete. Most tests send real requests to a loopback server and look
 * at the folder while the body arrives or after it ended; two drive the handler directly through
 * Open, Write and Close. In its second mode the handler keeps the temporary file until Place is
 * called. Throughout, an existing target must keep its old content until a whole new file replaces
 * it, and failed or abandoned downloads must leave no temporary file.
 */
#include "platform/http/file_download_handler.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/http/web_request.h"
#include "support/loopback_server.h"
#include "support/poll.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

using test::LoopbackServer;
using test::PollUntil;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted, because a directory is listed in no particular order and the tests compare whole lists.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<WebRequest> Download(const std::string& url, const std::filesystem::path& file) {
    auto request = WebRequest::Get(url);
    request->set_downloadHandler(std::make_shared<FileDownloadHandler>(file));
    request->SendWebRequest();
    // A timeout is recorded as a failure but the request is still returned, since a function with
    // a return value cannot use ASSERT_TRUE.
    EXPECT_TRUE(PollUntil([&] { return request->isDone(); })) << url;
    return request;
}

// Sends the first part of a body, then holds the rest until Release().
class HeldBody {
  public:
    HeldBody(std::string body, size_t firstPart) : body_(std::move(body)), firstPart_(firstPart) {}
    // Wakes a provider that is still waiting, so a test that returns early at a failed ASSERT does
    // not hold it for the full 30 seconds.
    ~HeldBody() { Release(); }

    void Serve(LoopbackServer& server, const std::string& path) {
        server.Get(path, [this](const httplib::Request&, httplib::Response& response) {
            // The server calls the provider again with a growing offset until the whole size is
            // written. With 1000 bytes and a first part of 10, the call at offset 0 writes at most
            // 10 bytes, the call at offset 10 waits, and after the release the other 990 follow.
            response.set_content_provider(
                body_.size(), "application/octet-stream",
                [this](size_t offset, size_t length, httplib::DataSink& sink) {
                    if (offset >= firstPart_) {
                        std::unique_lock lock(mutex_);
                        // The flag is checked under the lock, so a Release that came before the
                        // wait is not missed. The time limit keeps a test that never releases from
                        // hanging.
                        released_.wait_for(lock, std::chrono::seconds(30),
                                           [this] { return release_; });
                    }
                    // Before the boundary a write must not reach past the first part, or bytes
                    // meant to be held would already be on their way.
                    size_t end = offset < firstPart_ ? firstPart_ : body_.size();
                    return sink.write(body_.data() + offset, std::min(length, end - offset));
                });
        });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }

  private:
    std::string body_;
    size_t firstPart_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST(FileDownloadHandler, TheBodyGoesToATemporaryFileAsItArrivesAndIsRenamedWhole) {
    LoopbackServer server;
    test::TempDir dir;
    const std::string body = std::string(3 << 20, 'a') + std::string(1 << 20, 'b');
    // Three of the four MiB are sent at once, which is the progress of 0.75 expected below.
    HeldBody held(body, 3 << 20);
    held.Serve(server, "/pack.zip");
    auto target = dir / "cache" / "pack.zip";

    auto request = WebRequest::Get(server.Url("/pack.zip"));
    request->set_downloadHandler(std::make_shared<FileDownloadHandler>(target));
    request->SendWebRequest();
    // The count stops at exactly this value while the body is held, so the folder can be examined
    // in the middle of the download.
    ASSERT_TRUE(PollUntil([&] { return request->downloadedBytes() == (3u << 20); }));
    auto names = Listing(dir / "cache");
    ASSERT_EQ(names.size(), 1u);
    // The temporary file lies in the target's own folder, which the handler had to create. A
    // rename inside one folder puts the whole file in place in a single step.
    EXPECT_TRUE(names[0].starts_with(".pack.zip.velmor-tmp-")) << names[0];
    EXPECT_EQ(std::filesystem::file_size(dir / "cache" / names[0]), 3u << 20)
        << "the bytes are on disk, not in memory";
    EXPECT_NEAR(request->downloadProgress(), 0.75f, 1e-6);
    EXPECT_FALSE(std::filesystem::exists(target));

    held.Release();
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_TRUE(request->data().empty());
    EXPECT_EQ(ReadFile(target), body);
    EXPECT_EQ(Listing(dir / "cache"), std::vector<std::string>{"pack.zip"});
}

// The mode of a download that its sender checks and flushes itself: 32 MiB arrive without
// entering memory, the observer sees each byte once, and only Place names the file.
TEST(FileDownloadHandler, AKeptTemporaryIsNamedOnlyByPlaceWhichHandsOverTheOpenFile) {
    LoopbackServer server;
    test::TempDir dir;
    std::string body(32 << 20, '\0');
    // The second term shifts the pattern by one in each block of 4096 bytes: byte 0 is 0 and byte
    // 4096 is 1. A block written at its neighbour's place would therefore show in the comparison.
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7 + i / 4096);
    server.ServeBytes("/large.ab", body);
    auto target = dir / "large.ab";
    std::ofstream(target, std::ios::binary) << "old";
    auto handler =
        std::make_shared<FileDownloadHandler>(target, FileDownloadHandler::Finish::KeepTemporary);
    EXPECT_THROW(handler->Place(), std::logic_error) << "nothing kept yet";

    auto request = WebRequest::Get(server.Url("/large.ab"));
    request->set_downloadHandler(handler);
    uint64_t observed = 0;
    uint64_t sum = 0;
    // The count and the sum together show that no byte was left out or passed twice. Both are read
    // after the request is done.
    request->set_bodyObserver([&](const uint8_t* data, size_t size) {
        observed += size;
        for (size_t i = 0; i < size; ++i)
            sum += data[i];
    });
    request->SendWebRequest();
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_TRUE(request->data().empty()) << "the body never entered memory";
    EXPECT_EQ(observed, body.size());
    uint64_t expectedSum = 0;
    for (char c : body)
        expectedSum += static_cast<uint8_t>(c);
    // The cast above is needed where char is signed, since a byte of 200 would otherwise be added
    // as -56, while the observer gets unsigned bytes.
    EXPECT_EQ(sum, expectedSum);
    EXPECT_EQ(handler->written(), body.size());
    EXPECT_EQ(ReadFile(target), "old") << "kept under its temporary name";
    // The two files are the old target and the finished temporary file beside it.
    ASSERT_EQ(Listing(dir.path()).size(), 2u);

    // Renames the temporary file over the old target and returns its open descriptor. From here on
    // the caller owns it and has to close it.
    int fd = handler->Place();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fdatasync(fd), 0) << "the descriptor is the caller's, still open";
    EXPECT_EQ(::close(fd), 0);
    EXPECT_EQ(ReadFile(target), body);
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"large.ab"});
    // The temporary file was used up by the first call, so there is nothing left to place.
    EXPECT_THROW(handler->Place(), std::logic_error) << "placed once";
}

TEST(FileDownloadHandler, AKeptTemporaryThatIsNeverPlacedGoesWithItsHandler) {
    test::TempDir dir;
    {
        FileDownloadHandler handler(dir / "card.png", FileDownloadHandler::Finish::KeepTemporary);
        handler.Open();
        const uint8_t bytes[] = {1, 2, 3};
        ASSERT_TRUE(handler.Write(bytes, 3));
        // The second argument is the announced size, which matches the three bytes written, so the
        // file counts as complete and is kept.
        EXPECT_TRUE(handler.Close(true, 3));
        EXPECT_EQ(Listing(dir.path()).size(), 1u);
    }
    // Leaving the block destroyed the handler, and with it went the temporary file, although the
    // download itself had succeeded.
    EXPECT_TRUE(Listing(dir.path()).empty());
}

TEST(FileDownloadHandler, AFailedDownloadLeavesTheOldFileAndNoTemporaryFile) {
    LoopbackServer server;
    test::TempDir dir;
    server.ServeStatus("/missing", 404, "no such pack");
    server.ServeTruncated("/cut", std::string(100000, 'c'), 40000);
    server.ServeHangUp("/hangup");
    // The cases fail at different stages: a complete answer with an error status, a body that
    // breaks off, a connection closed by the server, and a port on which nobody listens.
    struct Case {
        std::string url;
        WebRequest::Result result;
        std::string error;
    } cases[] = {
        {server.Url("/missing"), WebRequest::Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {server.Url("/cut"), WebRequest::Result::ConnectionError,
         "Connection closed before the whole body arrived"},
        {server.Url("/hangup"), WebRequest::Result::ConnectionError,
         "Connection closed before the whole body arrived"},
        {"http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/",
         WebRequest::Result::ConnectionError, "Connection refused"},
    };
    auto target = dir / "pack.zip";
    for (const Case& c : cases) {
        // Written anew for each case, so that one failure cannot hide behind the state left by
        // another.
        std::ofstream(target, std::ios::binary) << "old";
        auto request = Download(c.url, target);
        EXPECT_EQ(request->result(), c.result) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        EXPECT_EQ(ReadFile(target), "old") << c.url;
        EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"pack.zip"}) << c.url;
        // The body of an error answer is not the wanted file, so it can be read from the request
        // as text and does not reach the target.
        if (c.result == WebRequest::Result::ProtocolError) {
            EXPECT_EQ(request->text(), "no such pack") << "the error body stays in memory";
        }
    }
}

TEST(FileDownloadHandler, ADisposedDownloadRemovesItsTemporaryFile) {
    LoopbackServer server;
    test::TempDir dir;
    HeldBody held(std::string(1000, 'x'), 10);
    held.Serve(server, "/slow");
    auto request = WebRequest::Get(server.Url("/slow"));
    request->set_downloadHandler(std::make_shared<FileDownloadHandler>(dir / "slow.bin"));
    request->SendWebRequest();
    ASSERT_TRUE(PollUntil([&] { return request->downloadedBytes() == 10; }));
    request->Dispose();
    // Polled, because the file may disappear a little after Dispose returns. The rest of the body
    // is still held back, so the removal cannot depend on the transfer coming to its end.
    EXPECT_TRUE(PollUntil([&] { return Listing(dir.path()).empty(); }));
}

TEST(FileDownloadHandler, AFileShorterThanAnnouncedIsNotKept) {
    test::TempDir dir;
    std::ofstream(dir / "card.png", std::ios::binary) << "old";
    FileDownloadHandler handler(dir / "card.png");
    handler.Open();
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(handler.Write(bytes, 3));
    // The sender reports success, but 3 bytes were written and 5 announced, so Close refuses the
    // file and removes the temporary one.
    EXPECT_FALSE(handler.Close(true, 5));
    EXPECT_EQ(handler.error(),
              "the download of " + (dir / "card.png").string() + " ended at 3 of 5 bytes");
    EXPECT_EQ(ReadFile(dir / "card.png"), "old");
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"card.png"});
    // Even after Close the handler cannot be opened again; another request needs a new one.
    EXPECT_THROW(handler.Open(), std::logic_error) << "one handler serves one request";
}

TEST(FileDownloadHandler, AFolderThatCannotBeMadeFailsTheSend) {
    test::TempDir dir;
    std::ofstream(dir / "file") << "in the way";
    auto request = WebRequest::Get("http://127.0.0.1:1/");
    // A regular file stands where the target's folder would have to be, so the folder cannot be
    // created.
    request->set_downloadHandler(std::make_shared<FileDownloadHandler>(dir / "file" / "x.bin"));
    // The failure comes out of the send itself as an exception, so the caller does not have to
    // wait for a result to learn of it.
    EXPECT_THROW(request->SendWebRequest(), std::runtime_error);
}

}  // namespace
}  // namespace velmor
