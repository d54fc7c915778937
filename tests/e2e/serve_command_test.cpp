// `velmor serve` on a port that something already listens on: it refuses the port,
// whoever holds it, with the same one line.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "e2e/velmor_program.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// A plain listening socket on 127.0.0.1, with no socket options.
class PlainListener {
  public:
    PlainListener() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(fd_, raw, length), 0);
        EXPECT_EQ(::listen(fd_, 1), 0);
        ::getsockname(fd_, raw, &length);
        port_ = ntohs(address.sin_port);
    }
    ~PlainListener() { ::close(fd_); }
    int port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

// The port that `velmor serve` says it serves at.
int ServedPort(const std::string& output) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(R"(at http://127\.0\.0\.1:([0-9]+) )")))
        return -1;
    return std::stoi(match[1]);
}

TEST(ServeCommand, RefusesAPortThatIsTakenWhoeverHoldsIt) {
    TempDir dir;
    fs::create_directories(dir / "server");
    std::unique_ptr<PlainListener> plain;
    std::unique_ptr<VelmorChild> serve;
    const std::pair<const char*, std::function<int()>> holders[] = {
        {"a plain socket",
         [&] {
             plain = std::make_unique<PlainListener>();
             return plain->port();
         }},
        {"velmor serve",
         [&] {
             serve = std::make_unique<VelmorChild>(
                 dir.path(), std::vector<std::string>{"serve", "server", "--port", "0"});
             EXPECT_TRUE(serve->WaitForOutput("(Ctrl-C stops)")) << serve->output();
             return ServedPort(serve->output());
         }},
    };
    for (const auto& [holder, hold] : holders) {
        int port = hold();
        ASSERT_GT(port, 0) << holder;
        // A second publisher that started would serve until killed.
        auto second = RunInShell(dir.path(), "timeout 60 " + Quoted(VELMOR_PROGRAM) +
                                                 " serve server --port " + std::to_string(port));
        EXPECT_EQ(second.status, 2) << holder << ": " << second.out;
        EXPECT_EQ(second.err, "velmor: cannot listen on 127.0.0.1:" + std::to_string(port) +
                                  " (is the port in use?)\n")
            << holder;
    }
}

}  // namespace
}  // namespace velmor::test
