/*
 * Exercises WebRequest end to end against an HTTP server on the loopback address and files in a
 * temporary directory. A test registers the server's answers, creates a request, sets its options,
 * sends it and polls until isDone, after which it reads result, error and body. Fetch bundles
 * these steps for plain GETs, while tests that need options, other methods or overlapping
 * transfers make the calls themselves. Where the outgoing bytes matter, the server's recorded
 * requests are compared as well. The body limit and the observer have to be set before sending.
 */
#include "platform/http/web_request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/http/file_download_handler.h"
#include "platform/http/transfer_limit.h"
#include "support/loopback_server.h"
#include "support/poll.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

using test::LoopbackServer;
using test::PollUntil;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A time-out here is fatal to this function only: ASSERT_TRUE returns from WaitDone, and the
// calling test goes on with a request that may still be running. The URL in the message tells
// which one it was.
void WaitDone(const std::shared_ptr<WebRequest>& request) {
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); })) << request->url();
}

// Hands the request back whatever its outcome, so callers check for errors themselves. The
// time-out is a parameter because the request is already sent on return.
std::shared_ptr<WebRequest> Fetch(const std::string& url, int timeout = 0) {
    auto request = WebRequest::Get(url);
    request->set_timeout(timeout);
    request->SendWebRequest();
    WaitDone(request);
    return request;
}

// The body mixes a valid two-byte character with a lone 0xFF. data() must return both as received,
// while text() keeps the first and puts EF BF BD in place of the second.
TEST(WebRequest, GivesTheBodyAsBytesAndAsText) {
    LoopbackServer server;
    const std::string body = "caf\xC3\xA9 \xFF end";
    server.ServeBytes("/data.bin", body);
    auto request = Fetch(server.Url("/data.bin"));
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), std::nullopt);
    EXPECT_EQ(request->data(), Bytes(body));
    EXPECT_EQ(request->text(), "caf\xC3\xA9 \xEF\xBF\xBD end");
    request->Dispose();
    // Dispose gives up the body, so reading it afterwards is a logic_error and not an empty
    // result.
    EXPECT_THROW(request->data(), std::logic_error);
}

// An error status is still a complete answer: isHttpError is set, isNetworkError is not, and the
// body stays readable. The error text has the form of a status line.
TEST(WebRequest, StatusesFrom400AreHttpErrorsWithTheirText) {
    LoopbackServer server;
    server.ServeStatus("/missing", 404, "no such file");
    server.ServeStatus("/broken", 500);
    server.ServeStatus("/odd", 599);
    auto missing = Fetch(server.Url("/missing"));
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_FALSE(missing->isNetworkError());
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->text(), "no such file");
    EXPECT_EQ(Fetch(server.Url("/broken"))->error(), "HTTP/1.1 500 Internal Server Error");
    // A status without a standard reason takes the server's.
    EXPECT_EQ(Fetch(server.Url("/odd"))->error(), "HTTP/1.1 599 Internal Server Error");
}

// All at once, so that the time-out case sets the pace.
TEST(WebRequest, TransportFailuresAreNetworkErrorsNamingTheCause) {
    LoopbackServer server;
    test::TempDir dir;
    server.ServeStall("/stall");
    server.ServeTruncated("/cut", std::string(100000, 'c'), 40000);
    server.ServeHangUp("/hangup");
    struct Case {
        std::string url;
        int timeout;
        std::string error;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/", 0,
         "Connection refused"},
        {server.Url("/stall"), 1, "Request timed out"},
        {server.Url("/cut"), 0, "Connection closed before the whole body arrived"},
        {server.Url("/hangup"), 0, "Connection closed before the whole body arrived"},
        {(dir / "absent.txt").string(), 0, "Cannot read file"},
        {"file://" + (dir / "absent.txt").string(), 0, "Cannot read file"},
        {"gopher://127.0.0.1/", 0, "Unsupported protocol"},
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->set_timeout(c.timeout);
        request->SendWebRequest();
        requests.push_back(request);
    }
    // The requests were stored in the order of cases, so one index finds both a request and its
    // expected error.
    for (size_t i = 0; i < requests.size(); ++i) {
        WaitDone(requests[i]);
        EXPECT_TRUE(requests[i]->isNetworkError()) << cases[i].url;
        EXPECT_FALSE(requests[i]->isHttpError()) << cases[i].url;
        EXPECT_EQ(requests[i]->error(), cases[i].error) << cases[i].url;
    }
}

// The body holds raw UTF-8 and the X-Channel value holds a semicolon, quotes and a percent sign,
// which encoding could alter. The server's record is compared, not the request object.
TEST(WebRequest, PutSendsTheBodyAndHeadersUnchanged) {
    LoopbackServer server;
    server.Put("/hotfix", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"ok\":true}", "application/json");
    });
    const std::string body = "{\"version\":\"1.2.3\",\"name\":\"\xE9\xA3\x9E\"}";
    auto request = WebRequest::Put(server.Url("/hotfix"), body);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("X-Channel", "id=7; name=\"a b\", 100%");
    request->SendWebRequest();
    WaitDone(request);
    EXPECT_EQ(request->text(), "{\"ok\":true}");
    auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].method, "PUT");
    EXPECT_EQ(recorded[0].body, body);
    EXPECT_EQ(recorded[0].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(recorded[0].headers.find("X-Channel")->second, "id=7; name=\"a b\", 100%");
    // An Expect header with 100-continue would ask the server for an interim answer before the
    // body is sent, so a plain upload must go without it.
    EXPECT_EQ(recorded[0].headers.count("Expect"), 0u);
}

// Each request is awaited before the next is sent, so recorded[i] belongs to cases[i]. The third
// case checks that an empty body still carries its content type.
TEST(WebRequest, PostSendsTheBodyWithItsContentType) {
    LoopbackServer server;
    server.Post("/report", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Report-Id", "17");
        response.set_content("stored", "text/plain");
    });
    struct Case {
        std::shared_ptr<WebRequest> request;
        std::string contentType;
    } cases[] = {
        {WebRequest::Post(server.Url("/report"), "a=1&b=2"), "application/x-www-form-urlencoded"},
        {WebRequest::Post(server.Url("/report"), "{}", "application/json"), "application/json"},
        {WebRequest::Post(server.Url("/report"), "", "text/plain"), "text/plain"},
        {WebRequest::Post(server.Url("/report"), "<a/>", "text/plain"), "application/xml"},
    };
    // The lower-case name must replace the text/plain given to Post, not add a second header,
    // which the count of 1 below checks.
    cases[3].request->SetRequestHeader("content-type", "application/xml");
    for (const Case& c : cases) {
        c.request->SendWebRequest();
        WaitDone(c.request);
        EXPECT_EQ(c.request->result(), WebRequest::Result::Success);
        EXPECT_EQ(c.request->text(), "stored");
        EXPECT_EQ(c.request->GetResponseHeader("x-report-id"), "17");
        EXPECT_EQ(c.request->GetResponseHeader("X-Absent"), std::nullopt);
        EXPECT_EQ(c.request->uploadProgress(), 1.0f);
    }
    auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 4u);
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].method, "POST");
        EXPECT_EQ(recorded[i].headers.count("Content-Type"), 1u) << i;
        EXPECT_EQ(recorded[i].headers.find("Content-Type")->second, cases[i].contentType);
    }
    EXPECT_EQ(recorded[0].body, "a=1&b=2");
    EXPECT_EQ(recorded[2].body, "");
    // The line break would start a new header line, so Post itself throws, before anything is
    // sent.
    EXPECT_THROW(WebRequest::Post("http://127.0.0.1/", "", "text/plain\r\nX: 1"),
                 std::invalid_argument);
}

TEST(WebRequest, TheResultNamesTheKindOfOutcome) {
    LoopbackServer server;
    server.ServeBytes("/ok", "fine");
    server.ServeStatus("/gone", 410);
    auto ok = WebRequest::Get(server.Url("/ok"));
    // An unsent request counts as in progress, so InProgress alone does not tell whether
    // SendWebRequest was called.
    EXPECT_EQ(ok->result(), WebRequest::Result::InProgress);
    EXPECT_EQ(ok->downloadProgress(), 0.0f);
    ok->SendWebRequest();
    WaitDone(ok);
    EXPECT_EQ(ok->result(), WebRequest::Result::Success);
    EXPECT_EQ(ok->downloadedBytes(), 4u);
    EXPECT_EQ(Fetch(server.Url("/gone"))->result(), WebRequest::Result::ProtocolError);
    auto refused = "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/";
    EXPECT_EQ(Fetch(refused)->result(), WebRequest::Result::ConnectionError);
}

// A CR LF in a name or value would end the header line early, and a space is not allowed in a
// header name. The setters themselves throw, so nothing has to be sent.
TEST(WebRequest, HeadersThatWouldSplitTheRequestAreRefused) {
    auto request = WebRequest::Get("http://127.0.0.1/");
    EXPECT_THROW(request->SetRequestHeader("X-A", "v\r\nX-Injected: 1"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("X-A\r\nX-B", "v"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("X A", "v"), std::invalid_argument);
    EXPECT_THROW(request->set_timeout(-1), std::invalid_argument);
}

TEST(WebRequest, APathOrFileAddressReadsTheFileWithCodeZero) {
    test::TempDir dir;
    // The length 10 is needed because the literal starts with a NUL, where a plain conversion
    // would stop: two control bytes, the seven letters of version and 0xFE.
    const std::string content = std::string("\x00\x01version\xFE", 10) + std::string(70000, 'z');
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the first request reads the file.
    std::ofstream(dir / "packed #1 100%.bin", std::ios::binary) << content;
    // A plain path is taken literally; a file:// address comes encoded.
    for (const auto& url : {(dir / "packed #1 100%.bin").string(),
                            "file://" + (dir / "packed%20%231%20100%25.bin").string()}) {
        auto request = Fetch(url);
        EXPECT_FALSE(request->isNetworkError()) << url << ": " << request->error().value_or("");
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_EQ(request->data(), Bytes(content)) << url;
    }
}

TEST(WebRequest, TwoHundredRequestsInFlightAllComplete) {
    LoopbackServer server;
    server.Get(R"(/item/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("body of " + request.matches[1].str(), "text/plain");
    });
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 200; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/item/" + std::to_string(i))));
        requests.back()->SendWebRequest();
    }
    for (int i = 0; i < 200; ++i) {
        WaitDone(requests[i]);
        EXPECT_EQ(requests[i]->responseCode(), 200) << requests[i]->error().value_or("");
        EXPECT_EQ(requests[i]->text(), "body of " + std::to_string(i));
    }
}

// The body never ends by itself, so only the cancellation can finish the request. Dispose must
// leave it done and failed at once, without polling.
TEST(WebRequest, DisposeInFlightCancelsTheTransfer) {
    // Declared before the server and so destroyed after it, because the handler writes to it
    // through a reference.
    std::atomic<bool> clientLeft{false};
    LoopbackServer server;
    server.Get("/drip", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/octet-stream", [&](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (sink.write("x", 1))
                    return true;
                clientLeft = true;
                return false;
            });
    });
    auto request = WebRequest::Get(server.Url("/drip"));
    request->SendWebRequest();
    // Waits until the server has seen the request, so that Dispose hits a transfer under way and
    // not one still to start.
    ASSERT_TRUE(PollUntil([&] { return server.requestCount() == 1; }));
    request->Dispose();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(PollUntil([&] { return clientLeft.load(); }));
}

// Requests that share a limit never transfer more at once than it lets through: the
// others wait and start as one ends, and one given up while it waits never reaches the server.
TEST(WebRequest, ALimitHoldsRequestsBackUntilOneOfItsTransfersEnds) {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    LoopbackServer server;
    server.Get(R"(/held/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        int now = ++inside;
        // Raises the recorded maximum without a lock. A failed exchange reloads most, and the loop
        // ends once the value is stored or another handler has recorded at least as much.
        for (int most = mostInside; now > most && !mostInside.compare_exchange_weak(most, now);) {
        }
        {
            std::unique_lock lock(mutex);
            opened.wait(lock, [&] { return open; });
        }
        // Counted down before the answer goes out, since the next request may start as soon as the
        // client has received it and would otherwise be counted on top.
        --inside;
        response.set_content("body of " + request.matches[1].str(), "text/plain");
    });
    auto limit = std::make_shared<TransferLimit>(2);
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 6; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/held/" + std::to_string(i))));
        requests.back()->set_transferLimit(limit);
        requests.back()->SendWebRequest();
    }
    ASSERT_TRUE(PollUntil([&] { return server.requestCount() == 2; }));
    requests[5]->Dispose();
    {
        // Set under the mutex, or a handler between its check and its sleep could miss the
        // notification and stay blocked.
        std::lock_guard lock(mutex);
        open = true;
    }
    opened.notify_all();
    for (int i = 0; i < 5; ++i) {
        WaitDone(requests[i]);
        EXPECT_EQ(requests[i]->text(), "body of " + std::to_string(i));
    }
    // Exactly 2 shows both that the limit held and that it let two transfers run side by side.
    EXPECT_EQ(mostInside.load(), 2);
    EXPECT_EQ(server.requestCount(), 5);
}

// The limit holds whether the length is announced, streamed without one or read from a file;
// an endless answer ends too, so the transfer stops rather than buffering everything.
TEST(WebRequest, ABodyAboveTheLimitIsANetworkError) {
    LoopbackServer server;
    test::TempDir dir;
    constexpr size_t kLimit = 1000;
    server.ServeBytes("/exact", std::string(kLimit, 'e'));
    server.ServeBytes("/announced", std::string(kLimit + 1, 'a'));
    server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        // Announces no length and never calls done, so the client can only stop by counting. The
        // pieces are 13 bytes long: 76 of them make 988, and the 77th brings the total to 1001,
        // over the limit.
        response.set_chunked_content_provider("text/html", [](size_t, httplib::DataSink& sink) {
            return sink.write("<p>portal</p>", 13);
        });
    });
    std::ofstream(dir / "big.json", std::ios::binary) << std::string(kLimit + 1, 'f');
    struct Case {
        std::string url;
        bool refused;
    } cases[] = {
        {server.Url("/exact"), false},
        {server.Url("/announced"), true},
        {server.Url("/endless"), true},
        {(dir / "big.json").string(), true},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->set_maxBodySize(kLimit);
        request->SendWebRequest();
        WaitDone(request);
        EXPECT_EQ(request->isNetworkError(), c.refused) << c.url;
        if (c.refused) {
            EXPECT_EQ(request->error(), "Body larger than 1000 bytes") << c.url;
            EXPECT_LE(request->data().size(), kLimit) << c.url;
        } else {
            EXPECT_EQ(request->data().size(), kLimit);
        }
    }
    auto sent = WebRequest::Get(server.Url("/exact"));
    sent->SendWebRequest();
    EXPECT_THROW(sent->set_maxBodySize(1), std::logic_error);
}

// A body in memory takes about the room it needs: its announced size, or half again at
// most when the size is not announced; a limit on the body still holds for a file.
TEST(WebRequest, ABodyInMemoryGrowsToItsSizeWithoutLargeReservations) {
    LoopbackServer server;
    test::TempDir dir;
    // 5 MiB and 123 bytes, or 5243003: a buffer rounded up to a power of two or to whole blocks
    // cannot have this capacity by chance.
    constexpr size_t kSize = (5 << 20) + 123;
    server.ServeBytes("/announced", std::string(kSize, 'a'));
    server.Get("/unannounced", [](const httplib::Request&, httplib::Response& response) {
        // Shared because the provider runs after this handler has returned, when a local counter
        // would be gone.
        auto sent = std::make_shared<size_t>(0);
        response.set_chunked_content_provider(
            "application/octet-stream", [sent](size_t, httplib::DataSink& sink) {
                if (*sent >= kSize) {
                    sink.done();
                    return true;
                }
                // 320 full pieces of 16 KiB make 5242880 bytes, and the last piece is the 123
                // left.
                size_t piece = std::min<size_t>(16 << 10, kSize - *sent);
                *sent += piece;
                std::string bytes(piece, 'u');
                return sink.write(bytes.data(), piece);
            });
    });
    auto announced = Fetch(server.Url("/announced"));
    EXPECT_EQ(announced->data().size(), kSize);
    // The announced length allows one exact reservation, so capacity equals size. Without a
    // length, below, the capacity may reach 5243003 + 2621501 = 7864504 bytes.
    EXPECT_EQ(announced->data().capacity(), kSize);
    auto unannounced = Fetch(server.Url("/unannounced"));
    EXPECT_EQ(unannounced->data().size(), kSize);
    EXPECT_LE(unannounced->data().capacity(), kSize + kSize / 2);

    auto file = WebRequest::Get(server.Url("/announced"));
    // One byte below the size of the body, so the limit must refuse it, and no file may be left at
    // the target path.
    file->set_maxBodySize(kSize - 1);
    file->set_downloadHandler(std::make_shared<FileDownloadHandler>(dir / "announced"));
    file->SendWebRequest();
    WaitDone(file);
    EXPECT_EQ(file->error(), "Body larger than " + std::to_string(kSize - 1) + " bytes");
    EXPECT_FALSE(std::filesystem::exists(dir / "announced"));
}

// An observer may have the bytes read elsewhere, where they lie, while more arrive.
TEST(WebRequest, TheBodyObserverSeesEveryPieceInPlaceThenTheEndAndCanEndTheTransfer) {
    LoopbackServer server;
    std::string body;
    for (int i = 0; body.size() < 300000; ++i)
        body += std::to_string(i) + ",";
    server.ServeBytes("/body", body);
    // Follows the pieces by address. If each one starts where the previous one ended, the buffer
    // has not moved during the transfer, and a pointer given out earlier is still valid.
    struct Seen {
        const uint8_t* first = nullptr;
        const uint8_t* next = nullptr;  // where the next piece lies when the body stays put
        bool inPlace = true;
        int pieces = 0;
        int ends = 0;
        size_t bytes = 0;
    };
    auto seen = std::make_shared<Seen>();
    auto request = WebRequest::Get(server.Url("/body"));
    request->set_maxBodySize(body.size());
    request->set_bodyObserver([seen](const uint8_t* data, size_t size) {
        // Size 0 marks the end of the body and comes exactly once, after the last piece.
        if (size == 0) {
            ++seen->ends;
            return;
        }
        EXPECT_EQ(seen->ends, 0);
        if (!seen->first)
            seen->first = seen->next = data;
        seen->inPlace = seen->inPlace && data == seen->next;
        seen->next = data + size;
        seen->bytes += size;
        ++seen->pieces;
    });
    request->SendWebRequest();
    WaitDone(request);
    EXPECT_EQ(request->data(), Bytes(body));
    EXPECT_EQ(seen->bytes, body.size());
    EXPECT_GT(seen->pieces, 1);
    EXPECT_EQ(seen->ends, 1);
    EXPECT_TRUE(seen->inPlace);
    EXPECT_EQ(seen->first, request->data().data());
    EXPECT_THROW(request->set_bodyObserver(nullptr), std::logic_error);

    auto refused = WebRequest::Get(server.Url("/body"));
    refused->set_bodyObserver([](const uint8_t*, size_t size) {
        // Throws at the first piece; the exception must not escape the transfer but end it as a
        // network error.
        if (size > 0)
            throw std::runtime_error("observer gave up");
    });
    refused->SendWebRequest();
    WaitDone(refused);
    EXPECT_TRUE(refused->isNetworkError());
}

// The client's port number identifies the TCP connection, so equal ports in both records mean that
// the second request went over the connection of the first.
TEST(WebRequest, ConnectionsAreKeptAliveAndReused) {
    LoopbackServer server;
    server.ServeBytes("/a", "a");
    Fetch(server.Url("/a"));
    auto last = WebRequest::Get(server.Url("/a"));
    last->SetRequestHeader("Connection", "close");
    last->SendWebRequest();
    WaitDone(last);
    auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].remotePort, recorded[1].remotePort);
}

}  // namespace
}  // namespace velmor
