#include "platform/engine/inside_root.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/http/file_download_handler.h"
#include "platform/http/web_request.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

using Completion = std::function<void(std::shared_ptr<WebRequest>)>;

// The completion runs from the request pump in the first frame the request is done.
void SendWithCompletion(const std::shared_ptr<WebRequest>& request, Completion onDone) {
    request->SendWebRequest();
    std::weak_ptr<WebRequest> weak = request;
    CoroutineReplacer::Instance()->AddLoading(request, [weak, onDone = std::move(onDone)] {
        if (auto done = weak.lock())
            onDone(done);
    });
}

const char* MethodName(WebRequest::Method method) {
    switch (method) {
        case WebRequest::Method::Get:
            return "GET";
        case WebRequest::Method::Put:
            return "PUT";
        case WebRequest::Method::Post:
            return "POST";
    }
    return "GET";
}

}  // namespace

// Scripts own the requests they make: one they let go of is disposed when collected.
// Download files must lie in the data folder.
void RegisterWebRequest(LuaEnv& env) {
    env.Class<FileDownloadHandler>("FileDownloadHandler")
        .Constructor([](const std::string& path) {
            return std::make_shared<FileDownloadHandler>(InsideDataFolder(path, "download file"));
        })
        .Property("path", [](const FileDownloadHandler& h) { return h.path().string(); });
    env.Class<WebRequest>("WebRequest")
        .StaticMethod("Get", &WebRequest::Get)
        .StaticMethod("Put", &WebRequest::Put)
        .StaticMethod("Post", &WebRequest::Post,
                      Defaults(std::string(WebRequest::kFormContentType)))
        .Property("url", &WebRequest::url)
        .Property("method", [](const WebRequest& r) { return std::string(MethodName(r.method())); })
        .Method("SetRequestHeader", &WebRequest::SetRequestHeader)
        .Property("timeout", &WebRequest::timeout, &WebRequest::set_timeout)
        .Property("downloadHandler", &WebRequest::downloadHandler, &WebRequest::set_downloadHandler)
        .Method("SendWebRequest", &WebRequest::SendWebRequest)
        .Method("SendWebRequest",
                [](WebRequest& request, Completion onDone) {
                    SendWithCompletion(request.shared_from_this(), std::move(onDone));
                })
        .Property("isDone", &WebRequest::isDone)
        .Property("result", &WebRequest::result)
        .Property("isNetworkError", &WebRequest::isNetworkError)
        .Property("isHttpError", &WebRequest::isHttpError)
        .Property("responseCode", &WebRequest::responseCode)
        .Property("error", &WebRequest::error)
        .Property("text", &WebRequest::text)
        .Property("data", &WebRequest::data)
        .Method("GetResponseHeader", &WebRequest::GetResponseHeader)
        .Property("downloadProgress", &WebRequest::downloadProgress)
        .Property("uploadProgress", &WebRequest::uploadProgress)
        .Property("downloadedBytes", &WebRequest::downloadedBytes)
        .Method("Dispose", &WebRequest::Dispose);
    env.Enum<WebRequest::Result>("WebRequest.Result")
        .Value("InProgress", WebRequest::Result::InProgress)
        .Value("Success", WebRequest::Result::Success)
        .Value("ConnectionError", WebRequest::Result::ConnectionError)
        .Value("ProtocolError", WebRequest::Result::ProtocolError)
        .Value("DataProcessingError", WebRequest::Result::DataProcessingError);
}

}  // namespace velmor
