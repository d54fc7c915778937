#include "platform/http/coroutine_replacer.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"

namespace velmor {

void CoroutineReplacer::AddLoading(std::shared_ptr<WebRequest> webRequest,
                                   std::function<void()> completeCall,
                                   std::function<void(float)> updateCall) {
    if (!webRequest)
        throw std::invalid_argument("AddLoading needs a web request");
    if (!completeCall)
        throw std::invalid_argument("AddLoading needs a completion callback");
    LoadingList.push_back({std::move(webRequest), std::move(completeCall), std::move(updateCall)});
}

void CoroutineReplacer::Update() {
    if (LoadingList.empty())
        return;
    // From the last entry down; entries added by a completion lie beyond `count`.
    size_t count = LoadingList.size();
    for (size_t index = count; index-- > 0;) {
        WebRequest& request = *LoadingList[index].webRequest;
        if (request.disposed())
            LoadingList.erase(LoadingList.begin() + static_cast<std::ptrdiff_t>(index));
        else if (request.isDone())
            Complete(index);
    }
}

// The callback and its request are moved out first: a completion that registers
// a request may grow the list while it runs.
void CoroutineReplacer::Complete(size_t index) {
    auto call = std::move(LoadingList[index].completeCall);
    auto request = LoadingList[index].webRequest;
    try {
        call();
    } catch (const std::exception& e) {
        LogFailure("The completion of the request for " + request->url() + " failed: " + e.what(),
                   e);
    }
    LoadingList.erase(LoadingList.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace velmor
