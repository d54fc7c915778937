#pragma once

#include "platform/http/web_request.h"

namespace velmor {

// Disposes of a web request when the completion that owns it ends, also when a
// callback inside it throws.
class DisposalGuard {
  public:
    explicit DisposalGuard(WebRequest& request) : request_(request) {}
    ~DisposalGuard() { request_.Dispose(); }
    DisposalGuard(const DisposalGuard&) = delete;
    DisposalGuard& operator=(const DisposalGuard&) = delete;

  private:
    WebRequest& request_;
};

}  // namespace velmor
