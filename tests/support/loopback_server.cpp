/*
 * Runs a cpp-httplib server on a thread of its own for the length of a test. The constructor binds
 * and listens before it starts that thread, so the port is known and connections can queue by the
 * time it returns. Get, Put and Post wrap each handler so that the request is recorded first, and
 * the canned answers are built on them. One mutex guards the recorded requests and the release
 * flag of the stalls.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

// cpp-httplib is not built with ThreadSanitizer, so the run-time cannot see how
// its worker threads share the regular expressions it compiles once; those
// reports are about the library, not about us.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}

namespace velmor::test {

LoopbackServer::LoopbackServer(Options options) {
    signal(SIGPIPE, SIG_IGN);
    // Zero or a negative count becomes one thread. The limit comes before the cast, since -1 as a
    // size_t would be a huge number.
    size_t threads = static_cast<size_t>(std::max(1, options.threads));
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server_.set_keep_alive_timeout(options.keepAliveSeconds);
    // This replaces the library's own socket options, so address reuse has to be set here again.
    // It runs inside bind_to_any_port, which is how listenSocket_ is known by the time of the
    // second listen below.
    server_.set_socket_options([this](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Accepted sockets inherit it: without it a header and body written apart
        // wait for the client's delayed acknowledgement.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        listenSocket_ = socket;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("cannot bind a loopback test server");
    // The library listens with a small backlog; a burst of hundreds of connects
    // would then see dropped SYNs and one-second retries.
    ::listen(listenSocket_, SOMAXCONN);
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        // Tells the destructor that the loop is over even if it ended by itself; waiting for
        // is_running() alone could then spin forever.
        listenEnded_ = true;
    });
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a handler still waiting in ServeStall keeps its worker busy, and the join
    // below would never return.
    ReleaseStalls();
    // stop() only acts once the accept loop runs.
    while (!server_.is_running() && !listenEnded_)
        std::this_thread::yield();
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Record(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(
        {request.method, request.path, request.headers, request.body, request.remote_port});
}

LoopbackServer::Handler LoopbackServer::Recorded(Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& request,
                                                httplib::Response& response) {
        // The lock is released again before the handler runs, so a slow or stalled handler doesn't
        // keep other requests from being recorded, and its own request is already visible to the
        // test.
        Record(request);
        handler(request, response);
    };
}

void LoopbackServer::Get(const std::string& path, Handler handler) {
    server_.Get(path, Recorded(std::move(handler)));
}

void LoopbackServer::Put(const std::string& path, Handler handler) {
    server_.Put(path, Recorded(std::move(handler)));
}

void LoopbackServer::Post(const std::string& path, Handler handler) {
    server_.Post(path, Recorded(std::move(handler)));
}

void LoopbackServer::ServeBytes(const std::string& path, std::string body,
                                std::string contentType) {
    Get(path, [body = std::move(body), contentType = std::move(contentType)](
                  const httplib::Request&, httplib::Response& response) {
        response.set_content(body, contentType.c_str());
    });
}

void LoopbackServer::ServeStatus(const std::string& path, int status, std::string body) {
    Handler answer = [status, body = std::move(body)](const httplib::Request&,
                                                      httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    };
    Get(path, answer);
    Put(path, answer);
}

void LoopbackServer::ServeStall(const std::string& path) {
    Handler stall = [this](const httplib::Request&, httplib::Response& response) {
        // Counted before the wait, so a test can poll stalledCount() to learn that its request has
        // arrived.
        ++stalled_;
        {
            std::unique_lock lock(mutex_);
            // Waiting gives up the mutex, so other requests are still recorded. The flag is never
            // reset, which is why stalls after a release pass straight through.
            released_.wait(lock, [this] { return releaseStalls_; });
        }
        --stalled_;
        response.status = 503;
    };
    Get(path, stall);
    Put(path, stall);
}

void LoopbackServer::ServeTruncated(const std::string& path, std::string body, size_t sentBytes) {
    Get(path,
        [body = std::move(body), sentBytes](const httplib::Request&, httplib::Response& response) {
            // With a body of 10 bytes and sentBytes 4, the headers announce 10, the first call
            // writes 4 bytes at offset 0, and the next call, at offset 4, hangs up. A sentBytes of
            // the body's size or more sends it whole.
            size_t sent = std::min(sentBytes, body.size());
            response.set_content_provider(
                body.size(), "application/octet-stream",
                [body, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                    // Returning false makes the server hang up on the client.
                    if (offset >= sent)
                        return false;
                    sink.write(body.data() + offset, std::min(length, sent - offset));
                    return true;
                });
        });
}

void LoopbackServer::ReleaseStalls() {
    {
        // Changing the flag under the mutex keeps a handler that has just checked it, but isn't
        // asleep yet, from missing the notification.
        std::lock_guard lock(mutex_);
        releaseStalls_ = true;
    }
    released_.notify_all();
}

std::vector<LoopbackServer::RecordedRequest> LoopbackServer::requests() const {
    // The result is a copy, so the caller can walk it while further requests arrive.
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

int UnusedLoopbackPort() {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0)
        throw std::runtime_error("cannot open a socket");
    sockaddr_in address{};
    // The port stays 0 from the initialisation, which lets the system choose a free one;
    // getsockname then writes the chosen port into address.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bool ok = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);
    // Checked only after the close, so the socket is released on failure as well.
    if (!ok)
        throw std::runtime_error("cannot find a free loopback port");
    return ntohs(address.sin_port);
}

}  // namespace velmor::test
