#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "support/loopback_server.h"

namespace velmor::test {

// A man in the middle on 127.0.0.1: forwards every GET and PUT to a real server on
// another loopback port and hands the answers back, each one altered on the way if the
// test says so.
//
//   test::LoopbackProxy proxy;
//   proxy.set_targetPort(publisher.port());
//   proxy.Alter("/version", [](std::string body) { body[12] ^= 1; return body; });
//
// Alterations are looked up by the request's path (decoded, without its query).
class LoopbackProxy {
  public:
    using Alteration = std::function<std::string(std::string body)>;

    LoopbackProxy();

    void set_targetPort(int port) { targetPort_ = port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const { return server_.Url(path); }
    // Answers to requests for the path go through the alteration until Clear().
    void Alter(const std::string& path, Alteration alteration);
    void Clear();
    size_t RequestsTo(const std::string& path) const;

  private:
    void Forward(const httplib::Request& request, httplib::Response& response);

    LoopbackServer server_;
    std::atomic<int> targetPort_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Alteration> alterations_;
};

}  // namespace velmor::test
