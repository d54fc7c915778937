#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmor::test {

// nginx as a child process on 127.0.0.1, serving a server folder written by
// `velmor pack` with the configuration of tests/e2e/nginx.conf.in. Everything it
// writes (configuration, pid file, logs, temp paths) stays in the prefix folder.
// The constructor returns once nginx answers on the port and its pid file names
// it; it throws, with nginx's own words, when nginx is not installed or does not
// come up. The destructor stops it.
class NginxServer {
  public:
    static constexpr const char* kProgram = "/usr/sbin/nginx";

    NginxServer(std::filesystem::path prefix, const std::filesystem::path& root, int port);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // Graceful stop; waits for the process to end.
    void Stop();

    pid_t pid() const { return pid_; }
    const std::filesystem::path& prefix() const { return prefix_; }
    std::filesystem::path pidFile() const { return prefix_ / "nginx.pid"; }
    // The access log, one "METHOD URI PROTOCOL STATUS BYTES" line per request.
    std::vector<std::string> Requests() const;

  private:
    void WriteConfiguration(const std::filesystem::path& root, int port) const;
    void Spawn();
    void WaitUntilListening(int port);
    std::string Diagnostics() const;

    std::filesystem::path prefix_;
    pid_t pid_ = -1;
};

}  // namespace velmor::test
