/*
 * Checks the component that watches web requests and calls a completion once a request is done.
 * Completions run inside engine frames, while the requests progress without them, so a test can
 * finish a request first and then choose the frame that notices it. The tests pin down the frame
 * of the call, the order among several entries, and what becomes of entries that throw or are
 * disposed. Logged errors are collected by the fixture for the test on throwing.
 */
#include "platform/http/coroutine_replacer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "support/loopback_server.h"
#include "support/poll.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

using test::PollUntil;

// File reads are real requests that finish at once, which keeps the frames in
// which they are done under the test's control.
class CoroutineReplacerTest : public ::testing::Test {
  protected:
    CoroutineReplacerTest() {
        std::ofstream(dir / "file.txt") << "content";
        Log::SetSink([this](LogType type, std::string_view line) {
            if (type == LogType::Error)
                errors.emplace_back(line);
        });
    }
    // The sink writes into errors, which is destroyed before the engine, so it is removed while
    // all members still exist.
    ~CoroutineReplacerTest() override { Log::SetSink(nullptr); }

    std::shared_ptr<WebRequest> FileRequest() {
        return WebRequest::Get((dir / "file.txt").string());
    }
    // Sends the request and waits, without running frames, until it is done.
    static void SendAndFinish(const std::shared_ptr<WebRequest>& request) {
        request->SendWebRequest();
        ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    }

    Engine engine;
    test::TempDir dir;
    std::vector<std::string> errors;
    CoroutineReplacer* pump = CoroutineReplacer::Instance();
};

TEST_F(CoroutineReplacerTest, CompletesInTheFirstFrameInWhichTheRequestIsDone) {
    EXPECT_EQ(pump->sceneObject().name(), "CoroutineReplacer");
    auto request = FileRequest();
    int calls = 0;
    pump->AddLoading(request, [&] {
        ++calls;
        EXPECT_EQ(request->text(), "content");
        // The completion disposes the request itself, after reading its text, and the entry must
        // still be removed in the usual way.
        request->Dispose();
    });
    // Registered before it is sent: it waits as long as it takes.
    for (int i = 0; i < 5; ++i)
        engine.RunFrame();
    EXPECT_EQ(calls, 0);
    SendAndFinish(request);
    engine.RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pump->LoadingList.empty());
    // One more frame shows that the entry is gone and is not called a second time.
    engine.RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineReplacerTest, LaterRegisteredCompletesFirstAndNewEntriesWaitAFrame) {
    std::vector<std::string> order;
    auto first = FileRequest(), second = FileRequest(), third = FileRequest();
    auto added = FileRequest();
    // This request is finished before it is even registered, so if its completion waits, the
    // reason is the frame in which it was added and not the transfer.
    SendAndFinish(added);
    pump->AddLoading(first, [&] { order.push_back("first"); });
    pump->AddLoading(second, [&] {
        order.push_back("second");
        pump->AddLoading(added, [&] { order.push_back("added"); });
    });
    pump->AddLoading(third, [&] { order.push_back("third"); });
    for (auto& request : {first, second, third})
        SendAndFinish(request);
    engine.RunFrame();
    // Entries are completed from the newest to the oldest. The one added by the second completion
    // is missing here, although its request is done, and follows in the next frame.
    EXPECT_EQ(order, (std::vector<std::string>{"third", "second", "first"}));
    engine.RunFrame();
    EXPECT_EQ(order.back(), "added");
    EXPECT_TRUE(pump->LoadingList.empty());
}

TEST_F(CoroutineReplacerTest, AThrowingCompletionIsLoggedDroppedAndTheOthersGoOn) {
    auto failing = FileRequest(), other = FileRequest();
    int failingCalls = 0, otherCalls = 0;
    pump->AddLoading(other, [&] { ++otherCalls; });
    // Registered last and therefore completed first, so the other completion shows that the frame
    // goes on after the exception. The second frame shows that the failed entry is not tried
    // again.
    pump->AddLoading(failing, [&] {
        ++failingCalls;
        throw std::runtime_error("bad answer");
    });
    SendAndFinish(failing);
    SendAndFinish(other);
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(failingCalls, 1);
    EXPECT_EQ(otherCalls, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(failing->url()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("bad answer"), std::string::npos) << errors[0];
}

TEST_F(CoroutineReplacerTest, ARequestDisposedInFlightIsDroppedWithoutACall) {
    test::LoopbackServer server;
    server.ServeStall("/stall");
    auto request = WebRequest::Get(server.Url("/stall"));
    int calls = 0;
    pump->AddLoading(request, [&] { ++calls; });
    request->SendWebRequest();
    // Waits until the server really holds the request, so that Dispose meets it in flight and not
    // before it was sent.
    ASSERT_TRUE(PollUntil([&] { return server.stalledCount() == 1; }));
    engine.RunFrame();
    request->Dispose();
    engine.RunFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(pump->LoadingList.empty());
}

}  // namespace
}  // namespace velmor
