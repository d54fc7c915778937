/*
 * Runs HttpProxy against a loopback server and checks what its callbacks receive for good answers,
 * HTTP errors, broken connections and timeouts. A request returns at once, and its answer arrives
 * only while engine frames run, so the fixture polls a condition and runs frames between checks.
 * Record makes the callback that stores the latest answer and counts the calls, which lets a test
 * wait for an answer and notice a repeated one.
 */
#include "net/http_proxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/http/coroutine_replacer.h"
#include "support/loopback_server.h"
#include "support/poll.h"

namespace velmor {
namespace {

using test::LoopbackServer;

struct Answer {
    bool success;
    std::string text;
};

class HttpProxyTest : public ::testing::Test {
  protected:
    HttpCallBack Record() {
        return [this](bool success, const std::string& text) {
            ++calls;
            answer = Answer{success, text};
        };
    }
    // The ASSERT ends only this helper when the wait runs out; the calling test carries on with
    // its next line.
    void RunUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(test::PollUntil(done, [this] { engine.RunFrame(); }));
    }
    void RunUntilAnswered() {
        RunUntil([this] { return answer.has_value(); });
    }

    // Members are built in this order, so the engine exists before Instance is called for proxy,
    // and it is destroyed after the server.
    Engine engine;
    // Connections are not kept idle, so the server ends without waiting for the client.
    LoopbackServer server{LoopbackServer::Options{.keepAliveSeconds = 0}};
    HttpProxy* proxy = HttpProxy::Instance();
    std::optional<Answer> answer;
    int calls = 0;
};

// One row of the GET table: serve sets up the server's behaviour for a path, and the other fields
// give the expected answer.
struct GetCase {
    const char* name;
    std::function<void(LoopbackServer&, const std::string& path)> serve;
    bool success;
    std::string text;  // empty: any non-empty error text
};

TEST_F(HttpProxyTest, GetAnswersTheBodyOrTheErrorText) {
    const GetCase cases[] = {
        {"body", [](auto& s, auto& p) { s.ServeBytes(p, "caf\xC3\xA9"); }, true, "caf\xC3\xA9"},
        {"empty body", [](auto& s, auto& p) { s.ServeBytes(p, ""); }, true, ""},
        {"not found", [](auto& s, auto& p) { s.ServeStatus(p, 404, "gone"); }, false,
         "HTTP/1.1 404 Not Found"},
        {"server error", [](auto& s, auto& p) { s.ServeStatus(p, 500); }, false,
         "HTTP/1.1 500 Internal Server Error"},
        {"hang-up mid-body", [](auto& s, auto& p) { s.ServeTruncated(p, "0123456789", 4); }, false,
         ""},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "/case" + std::to_string(index++);
        c.serve(server, path);
        // The old answer must go first, or RunUntilAnswered would return at once with the result
        // of the previous case.
        answer.reset();
        proxy->Request(server.Url(path), Record());
        EXPECT_FALSE(answer) << "answered within the call";
        RunUntilAnswered();
        EXPECT_EQ(answer->success, c.success);
        // An empty text has two meanings: with success it is a body of no bytes and is compared
        // exactly, with failure it accepts any error text that isn't empty.
        if (c.text.empty() && !c.success)
            EXPECT_FALSE(answer->text.empty());
        else
            EXPECT_EQ(answer->text, c.text);
    }
    // Five cases and five calls: no request was answered twice.
    EXPECT_EQ(calls, 5);
}

TEST_F(HttpProxyTest, NoServerAnswersFalse) {
    proxy->RequestUrl("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/",
                      Record());
    RunUntilAnswered();
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->text, "Connection refused");
}

TEST_F(HttpProxyTest, ASilentServerTimesOut) {
    EXPECT_EQ(proxy->timeoutVlaue, 5);
    proxy->timeoutVlaue = 1;  // the same path in a fifth of the time
    server.ServeStall("/slow");
    proxy->Request(server.Url("/slow"), Record());
    RunUntilAnswered();
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->text, "Request timed out");
    // Ends the stalled request, which the server still holds after the client has given up.
    server.ReleaseStalls();
}

TEST_F(HttpProxyTest, PutSendsTheTextAsJsonUnchanged) {
    // The doubled backslash puts the two characters \n into the JSON, not a line break, and the
    // name holds a two-byte UTF-8 character. Escaping or re-encoding the text would change either
    // of them.
    const std::string json = "{\"name\":\"J\xC3\xBCrgen\",\"line\":\"a\\nb\",\"n\":1}";
    server.Put("/event", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("stored", "text/plain");
    });
    proxy->Put(server.Url("/event"), json, Record());
    RunUntilAnswered();
    EXPECT_TRUE(answer->success);
    EXPECT_EQ(answer->text, "stored");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].body, json);
    // Counting the whole range of equal headers catches a second Content-Type sent beside the JSON
    // one.
    auto type = requests[0].headers.equal_range("Content-Type");
    ASSERT_EQ(std::distance(type.first, type.second), 1);
    EXPECT_EQ(type.first->second, "application/json");
}

TEST_F(HttpProxyTest, WithoutACallbackTheRequestIsStillSentAndEnds) {
    server.ServeBytes("/ping", "pong");
    server.ServeStatus("/put", 204);
    proxy->Request(server.Url("/ping"), nullptr);
    proxy->PutUrl(server.Url("/put"), "{}", nullptr);
    auto* pump = CoroutineReplacer::Instance();
    // No frame has run yet, so both requests are still in the list; it empties as frames complete
    // them.
    EXPECT_EQ(pump->LoadingList.size(), 2u);
    RunUntil([&] { return pump->LoadingList.empty(); });
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(HttpProxyTest, ACallbackThatThrowsIsLoggedAndTheOthersGoOn) {
    std::string logged;
    Log::SetSink([&](LogType type, std::string_view line) {
        if (type == LogType::Error)
            logged = line;
    });
    server.ServeBytes("/a", "a");
    proxy->Request(server.Url("/a"),
                   [](bool, const std::string&) { throw std::runtime_error("script error"); });
    proxy->Request(server.Url("/a"), Record());
    // Waiting for both the answer and the log line leaves the order of the two completions open.
    RunUntil([&] { return answer && !logged.empty(); });
    // The sink refers to the local string, so it is removed before the test returns.
    Log::SetSink(nullptr);
    EXPECT_EQ(logged,
              "The completion of the request for " + server.Url("/a") + " failed: script error");
    EXPECT_TRUE(answer->success);
}

}  // namespace
}  // namespace velmor
