#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/singleton.h"
#include "platform/http/web_request.h"

namespace velmor {

// success with the response body as text, or failure with the HTTP layer's error text.
using HttpCallBack = std::function<void(bool success, const std::string& text)>;

// One-call HTTP requests for the scripts: a GET that answers the response text and a
// PUT of a JSON text. Each request is polled by the request pump, and its callback
// runs on the main thread in the first frame in which it is done. A failure (no
// connection, the time-out, an HTTP status of 400 or more) answers false with the
// error text; nothing is retried. Without a callback the request is still sent and
// disposed of when done.
class HttpProxy : public Singleton<HttpProxy> {
  public:
    // Seconds set on every request.
    int timeoutVlaue = 5;

    void Request(const std::string& url, HttpCallBack callBack);
    void RequestUrl(const std::string& url, HttpCallBack callBack);
    // Sends `str` unchanged, with "Content-Type: application/json".
    void Put(const std::string& url, const std::string& str, HttpCallBack callBack);
    void PutUrl(const std::string& url, const std::string& str, HttpCallBack callBack);

  private:
    void Send(const std::shared_ptr<WebRequest>& request, HttpCallBack callBack);
};

}  // namespace velmor
