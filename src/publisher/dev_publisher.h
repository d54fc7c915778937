#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "crypto/ed25519_private_key.h"

namespace httplib {
class Server;
}

namespace velmor {

struct PublisherOptions {
    std::filesystem::path root;  // a server folder written by `velmor pack`
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port
    // Address of the game server, filled in for "{game}" in the records.
    std::optional<std::string> gameAddress;
    // Signs the two records again once the placeholders are filled in, so that a signature
    // covers what the shell receives. Without it a signed record must hold no placeholder.
    std::optional<Ed25519PrivateKey> signKey;
};

// The development publisher: answers PUT (and GET) of "/version" and "/hotfix"
// with the records of the server folder, "{base}" and "{game}" filled in (a signed
// record signed again as filled in), and GET of "/manifest/manifest" and "/res/..."
// with the files. One log line per request. Paths that would leave the folder are
// refused.
class DevPublisher {
  public:
    explicit DevPublisher(PublisherOptions options);
    ~DevPublisher();
    DevPublisher(const DevPublisher&) = delete;
    DevPublisher& operator=(const DevPublisher&) = delete;

    // Binds and starts serving on a thread of its own; throws when it cannot bind.
    // Returns once the server runs.
    void Start();
    void Stop();
    // Serves on the calling thread until Stop() (from a signal handler's helper thread).
    void Run();

    int port() const { return port_; }
    std::string baseUrl() const;

  private:
    void Bind();
    void InstallRoutes();
    std::string FillPlaceholders(std::string text) const;
    // The record as the shell receives it.
    std::string ServedRecord(const std::string& name, const std::string& text) const;
    // Refuses a signed record whose placeholders only a signing key could fill in.
    void CheckSignedRecords() const;

    PublisherOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listening_{false};
    int port_ = 0;
};

}  // namespace velmor
