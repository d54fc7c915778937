#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/singleton.h"
#include "platform/http/web_request.h"

namespace velmor {

// A web request waited for by the request pump, with what to call when it is done.
struct LoadingItem {
    std::shared_ptr<WebRequest> webRequest;
    std::function<void()> completeCall;
    std::function<void(float)> upcateCall;  // kept with the entry, never called
};

// The request pump: instead of one waiting routine per request, senders register
// their requests here and the pump looks at all of them once per frame, on the
// main thread. The completion of a request runs in the first frame in which the
// request is done (successful or not) and its entry is then gone. Requests that
// finish in the same frame complete from the most recently registered one down;
// entries registered during a completion are first looked at in the next frame.
//
// The caller owns the request: it reads the result and disposes of the request in
// its completion. An entry whose request was disposed before it was done is
// dropped without a call. A completion that throws is logged with the request's
// address and its entry dropped; the others go on. The pump has no time-out of its
// own and allocates nothing in a frame in which nothing completes.
class CoroutineReplacer : public Singleton<CoroutineReplacer> {
  public:
    // The request may be sent before or after it is registered.
    void AddLoading(std::shared_ptr<WebRequest> webRequest, std::function<void()> completeCall,
                    std::function<void(float)> updateCall = nullptr);

    std::vector<LoadingItem> LoadingList;

  protected:
    void Update() override;

  private:
    void Complete(size_t index);
};

}  // namespace velmor
