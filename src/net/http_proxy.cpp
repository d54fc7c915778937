/*
 * Sends GET and JSON PUT requests and reports each outcome to a callback. Both kinds end in Send,
 * which registers a completion that shares ownership of the request, so the request is still there
 * when Complete reads its result.
 */
#include "net/http_proxy.h"

#include <utility>

#include "net/disposal_guard.h"
#include "platform/http/coroutine_replacer.h"

namespace velmor {

namespace {

void Complete(WebRequest& request, const HttpCallBack& callBack) {
    // Declared before the early return and the callback, so the request is disposed of on each way
    // out, also when the callback throws.
    DisposalGuard dispose(request);
    if (!callBack)
        return;
    if (auto error = request.error())
        callBack(false, *error);
    else
        callBack(true, request.text());
}

}  // namespace

void HttpProxy::Request(const std::string& url, HttpCallBack callBack) {
    RequestUrl(url, std::move(callBack));
}

void HttpProxy::RequestUrl(const std::string& url, HttpCallBack callBack) {
    Send(WebRequest::Get(url), std::move(callBack));
}

void HttpProxy::Put(const std::string& url, const std::string& str, HttpCallBack callBack) {
    PutUrl(url, str, std::move(callBack));
}

void HttpProxy::PutUrl(const std::string& url, const std::string& str, HttpCallBack callBack) {
    auto request = WebRequest::Put(url, str);
    request->SetRequestHeader("Content-Type", "application/json");
    Send(request, std::move(callBack));
}

void HttpProxy::Send(const std::shared_ptr<WebRequest>& request, HttpCallBack callBack) {
    request->set_timeout(timeoutVlaue);
    CoroutineReplacer::Instance()->AddLoading(
        request, [request, callBack = std::move(callBack)] { Complete(*request, callBack); });
    request->SendWebRequest();
}

}  // namespace velmor
