/*
 * Passes requests on to the server at targetPort_ and relays its answers. Every path goes to
 * Forward, which runs on the loopback server's worker threads while the test changes the
 * alterations, so mutex_ guards that map. Counting relies on the requests the loopback server
 * records.
 */
#include "support/loopback_proxy.h"

namespace velmor::test {

LoopbackProxy::LoopbackProxy() {
    auto forward = [this](const httplib::Request& request, httplib::Response& response) {
        Forward(request, response);
    };
    server_.Get("/.*", forward);
    server_.Put("/.*", forward);
}

void LoopbackProxy::Alter(const std::string& path, Alteration alteration) {
    std::lock_guard lock(mutex_);
    alterations_[path] = std::move(alteration);
}

void LoopbackProxy::Clear() {
    std::lock_guard lock(mutex_);
    alterations_.clear();
}

size_t LoopbackProxy::RequestsTo(const std::string& path) const {
    size_t count = 0;
    // Requests are recorded before Forward runs, so those answered with 502 count too.
    for (const auto& request : server_.requests())
        count += request.path == path;
    return count;
}

void LoopbackProxy::Forward(const httplib::Request& request, httplib::Response& response) {
    httplib::Client client("127.0.0.1", targetPort_);
    const std::string type = request.get_header_value("Content-Type");
    // The target as the client sent it: the server behind decodes it itself.
    auto answer = request.method == "PUT" ? client.Put(request.target, request.body, type)
                                          : client.Get(request.target);
    // Set before the failure return, so that the 502 also tells the client not to reuse the
    // connection.
    response.set_header("Connection", "close");
    if (!answer) {
        response.status = 502;
        return;
    }
    Alteration alteration;
    {
        // The alteration is copied out and run after the lock is gone, so it may itself call
        // Alter() or Clear().
        std::lock_guard lock(mutex_);
        if (auto found = alterations_.find(request.path); found != alterations_.end())
            alteration = found->second;
    }
    response.status = answer->status;
    std::string body = alteration ? alteration(answer->body) : answer->body;
    // The length follows from the altered body, so an alteration may change its size.
    response.set_content(body, answer->get_header_value("Content-Type"));
}

}  // namespace velmor::test
