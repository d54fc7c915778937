/*
 * Lets scripts make HTTP and file requests, send them and read the outcome. A request comes from
 * Get, Put or Post, takes its headers and download handler before it is sent, and is then sent in
 * one of two ways: plainly, for a script that looks at isDone itself, or with a function to call
 * on completion. The second way goes through SendWithCompletion, which starts the request and then
 * leaves a callback with CoroutineReplacer.
 */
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
    // Sending comes first: if it throws, no callback has been queued for a request that did not
    // start.
    request->SendWebRequest();
    // The callback holds the request weakly and so adds no owner. A strong capture would keep the
    // request alive for as long as the callback is stored, even after the script let go of it.
    std::weak_ptr<WebRequest> weak = request;
    CoroutineReplacer::Instance()->AddLoading(request, [weak, onDone = std::move(onDone)] {
        // Once the request is gone, lock gives null and the function is not called. Otherwise done
        // shares ownership during the call, so the request outlives a function that drops the
        // script's last reference to it.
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
    // Reached only for a value without a case above. A method added to the enum needs its own
    // case, or scripts would read "GET" for it.
    return "GET";
}

}  // namespace

// Scripts own the requests they make: one they let go of is disposed when collected.
// Download files must lie in the data folder.
void RegisterWebRequest(LuaEnv& env) {
    env.Class<FileDownloadHandler>("FileDownloadHandler")
        .Doc("Streams a request's body into a file, left as the old file or the whole new one.")
        .Constructor([](const std::string& path) {
            // The handler is built from what InsideDataFolder returns and not from the script's
            // text, so a refused path fails before a handler exists.
            return std::make_shared<FileDownloadHandler>(InsideDataFolder(path, "download file"));
        })
        .Doc("A handler for the target file in the data folder; a path outside it is an error.")
        .Property("path", [](const FileDownloadHandler& h) { return h.path().string(); })
        .Doc("The target file's full path.");
    // There is no constructor entry; Get, Put and Post make the requests. SendWebRequest is
    // registered twice under one name, without arguments and with a function, and the arguments of
    // the call decide between them. Post can be called without a content type and then uses
    // kFormContentType.
    env.Class<WebRequest>("WebRequest")
        .Doc("An HTTP GET, PUT or POST, or a file read, that runs between frames.")
        .StaticMethod("Get", &WebRequest::Get)
        .Doc("A GET of the url, or a read of the file at an absolute path or file:// address.")
        .StaticMethod("Put", &WebRequest::Put)
        .Doc("A PUT of the body as given to the url.")
        .StaticMethod("Post", &WebRequest::Post,
                      Defaults(std::string(WebRequest::kFormContentType)))
        .Doc("A POST of the body with the content type, unless a request header sets another.")
        .Property("url", &WebRequest::url)
        .Doc("The address it was made for.")
        .Property("method", [](const WebRequest& r) { return std::string(MethodName(r.method())); })
        .Doc("Its method: \"GET\", \"PUT\" or \"POST\".")
        .Method("SetRequestHeader", &WebRequest::SetRequestHeader)
        .Doc("Adds a header before sending; names and values with line breaks are refused.")
        .Property("timeout", &WebRequest::timeout, &WebRequest::set_timeout)
        .Doc("Seconds the whole request may take; 0 for no limit.")
        .Property("downloadHandler", &WebRequest::downloadHandler, &WebRequest::set_downloadHandler)
        .Doc("Where the body is written, set before sending; nil keeps the body in memory.")
        .Method("SendWebRequest", &WebRequest::SendWebRequest)
        .Doc("Sends it; sending twice, or a download file that cannot be made, is an error.")
        .Method("SendWebRequest",
                [](WebRequest& request, Completion onDone) {
                    // The lambda gets a plain reference, while SendWithCompletion needs shared
                    // ownership. shared_from_this joins the existing owners, which requires that a
                    // shared_ptr already holds the request.
                    SendWithCompletion(request.shared_from_this(), std::move(onDone));
                })
        .Doc("Sends it and calls the function with it in the first frame it is done.")
        .Property("isDone", &WebRequest::isDone)
        .Doc("Whether it has finished, successfully or not.")
        .Property("result", &WebRequest::result)
        .Doc("How it ended, or InProgress while it runs.")
        .Property("isNetworkError", &WebRequest::isNetworkError)
        .Doc("Whether the transfer failed, or its download file could not be written or kept.")
        .Property("isHttpError", &WebRequest::isHttpError)
        .Doc("Whether the answer has a status of 400 or more.")
        .Property("responseCode", &WebRequest::responseCode)
        .Doc("The HTTP status of the answer; 0 for files and when no answer came.")
        .Property("error", &WebRequest::error)
        .Doc("What went wrong (\"Request timed out\", \"HTTP/1.1 404 Not Found\", ...), or nil.")
        .Property("text", &WebRequest::text)
        .Doc("The body as text, empty until done or when it went to a file.")
        .Property("data", &WebRequest::data)
        .Doc("The body's bytes, empty until done or when it went to a file.")
        .Method("GetResponseHeader", &WebRequest::GetResponseHeader)
        .Doc("The answer's header of that name in any case, the last of several, or nil.")
        .Property("downloadProgress", &WebRequest::downloadProgress)
        .Doc("The share of the announced body received, 0 to 1; 0 while its size is unknown.")
        .Property("uploadProgress", &WebRequest::uploadProgress)
        .Doc("The share of the request body sent, 0 to 1.")
        .Property("downloadedBytes", &WebRequest::downloadedBytes)
        .Doc("How many bytes of the body have arrived so far.")
        .Method("Dispose", &WebRequest::Dispose)
        .Doc("Ends it and frees its body; one still in flight is cancelled.");
    // A 404 answer reads as ProtocolError with isHttpError true, and a time-out as ConnectionError
    // with isNetworkError true. isNetworkError also covers DataProcessingError, so it takes result
    // to tell a failed transfer from a file that could not be written.
    env.Enum<WebRequest::Result>("WebRequest.Result")
        .Doc("How a web request ended.")
        .Value("InProgress", WebRequest::Result::InProgress)
        .Doc("Not finished yet.")
        .Value("Success", WebRequest::Result::Success)
        .Doc("Finished without a failure.")
        .Value("ConnectionError", WebRequest::Result::ConnectionError)
        .Doc("The transfer failed: no connection, a time-out, a body too large, a missing file.")
        .Value("ProtocolError", WebRequest::Result::ProtocolError)
        .Doc("The answer has a status of 400 or more.")
        .Value("DataProcessingError", WebRequest::Result::DataProcessingError)
        .Doc("The download file could not be written or kept.");
}

}  // namespace velmor
