#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmor::test {

// A real HTTP server on 127.0.0.1 at an ephemeral port, for tests that talk to a
// server. It runs on its own threads from construction to destruction; handlers
// are set per test, before or while requests arrive.
//
//   test::LoopbackServer server;
//   server.ServeBytes("/a.txt", "hello");
//   auto request = WebRequest::Get(server.Url("/a.txt"));
//
// Canned answers (paths are cpp-httplib patterns, i.e. regular expressions):
//   ServeBytes(path, body)              200 with the body, for GET
//   ServeStatus(path, status, body)     any status with a body, for GET and PUT
//   ServeStall(path)                    holds the request unanswered until ReleaseStalls()
//                                       or the server ends (for time-outs and cancels)
//   ServeTruncated(path, body, sent)    announces the whole body, sends `sent` bytes of
//                                       it and hangs up (a transfer cut short)
//   ServeHangUp(path)                   announces a body and hangs up before any of it
// Own handlers: Get, Put and Post(path, handler) record the request and then
// call the handler; server() gives the cpp-httplib server for anything else
// (requests routed through it directly are not recorded).
//
// Every request of the above is recorded (method, path, headers, body and the
// client's port, which tells connections apart): requests(), requestCount().
//
// Options: worker threads and the keep-alive idle time. The server gives each
// connection a thread that waits up to the idle time for the connection's next
// request, so the defaults (256 threads, 1 s) let a few hundred connections run at
// once; the server's end waits up to the idle time for a client that still holds
// an idle connection. A stalled request holds a thread.
//
// The server ignores SIGPIPE for the whole process: a client that hangs up while
// it answers must not end the test program.
//
// UnusedLoopbackPort() gives a port on 127.0.0.1 where nothing listens.
class LoopbackServer {
  public:
    using Handler = httplib::Server::Handler;

    struct Options {
        int threads = 256;
        int keepAliveSeconds = 1;
    };
    struct RecordedRequest {
        std::string method;
        std::string path;
        httplib::Headers headers;
        std::string body;
        int remotePort;
    };

    LoopbackServer() : LoopbackServer(Options{}) {}
    explicit LoopbackServer(Options options);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    httplib::Server& server() { return server_; }

    void Get(const std::string& path, Handler handler);
    void Put(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);

    void ServeBytes(const std::string& path, std::string body,
                    std::string contentType = "application/octet-stream");
    void ServeStatus(const std::string& path, int status, std::string body = {});
    void ServeStall(const std::string& path);
    void ServeTruncated(const std::string& path, std::string body, size_t sentBytes);
    void ServeHangUp(const std::string& path) { ServeTruncated(path, std::string(1024, 'x'), 0); }

    // Lets every stalled request go on (answered with 503); later stalls answer at once.
    void ReleaseStalls();
    // How many requests are held by ServeStall at the moment.
    int stalledCount() const { return stalled_; }

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;

  private:
    Handler Recorded(Handler handler);
    void Record(const httplib::Request& request);

    httplib::Server server_;
    int port_ = -1;
    int listenSocket_ = -1;
    std::atomic<bool> listenEnded_{false};
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releaseStalls_ = false;
    std::atomic<int> stalled_{0};
    std::vector<RecordedRequest> requests_;
};

int UnusedLoopbackPort();

}  // namespace velmor::test
