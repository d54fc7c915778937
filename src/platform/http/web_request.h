#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

struct Transfer;
class FileDownloadHandler;
class TransferLimit;

// An HTTP GET, PUT or POST, or a file read, that runs on the process's transfer thread
// so that it proceeds between frames. Made and sent on the main thread; its
// results are read there once isDone() says so. The sender owns it and disposes
// of it; Dispose of a request still in flight cancels the transfer.
//
// A plain absolute path or a file:// address reads the file, with response code 0;
// a missing file is a network error. Connections are kept alive and reused, TLS
// peers and host names are verified, redirects are followed (to http and https only).
//
// Failures: isNetworkError() when the transfer itself failed, and error() names the
// cause ("Request timed out", "Connection refused", "Host not resolved", ...);
// a body above maxBodySize() is a network error too ("Body larger than N bytes");
// isHttpError() for a status of 400 or more, and error() is "HTTP/1.1 <code> <reason>".
// The body of an HTTP error is kept. With a file download handler the body of a
// successful answer goes to its file instead of memory; a file that cannot be written or
// kept is a data-processing error (and a network error), and error() says why. Nothing here blocks
// the calling thread.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
  public:
    enum class Method { Get, Put, Post };
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

    static std::shared_ptr<WebRequest> Get(std::string url);
    // The body is sent as given (the caller sets Content-Type when it matters).
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    // The body is sent with the Content-Type, unless a request header sets another.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = kFormContentType);

    WebRequest(Method method, std::string url, std::string body = {}, std::string contentType = {});
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Adds a header (set before sending); names and values with line breaks are refused.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Seconds for the whole request; 0 means no limit.
    int timeout() const { return timeout_; }
    void set_timeout(int seconds);
    // The most bytes of body the sender takes (set before sending); 0 means no limit. A
    // longer body stops the transfer, at once when the answer announces its length, and
    // the request ends with a network error.
    uint64_t maxBodySize() const { return maxBodySize_; }
    void set_maxBodySize(uint64_t bytes);
    // Sees each piece of the body as it arrives, and then a size of 0 when the transfer
    // ends (set before sending), on the transfer thread, so that work on the bytes overlaps
    // their transfer; whatever it keeps is the sender's to read once isDone(). `data`
    // points into the body. With the largest body set and no download handler, the body is
    // one buffer reserved whole at the first piece, so the bytes stay where they are until
    // the observer is destroyed, which comes before the body is freed (Dispose, or the end
    // of a cancelled transfer): the observer may have them read elsewhere without copying
    // them. With a download handler the bytes (of a body that goes to the file, seen after
    // they are written, or of an error page kept in memory) are valid only during the
    // call. An exception it raises ends the transfer with a network error.
    //
    // ObserverRole::WritesTheFile (with a download handler): the observer, not the request,
    // writes a body that goes to the file, calling the handler's Write itself, in order and
    // on one thread at a time, so the writes may leave the transfer thread; it has written
    // every piece when it returns from the end of the body, and raises when a write failed
    // (the handler's error() says why). It does not see an error page.
    using BodyObserver = std::function<void(const uint8_t* data, size_t size)>;
    enum class ObserverRole { Reads, WritesTheFile };
    void set_bodyObserver(BodyObserver observer, ObserverRole role = ObserverRole::Reads);

    // Set before sending; null keeps the body in memory.
    const std::shared_ptr<FileDownloadHandler>& downloadHandler() const { return file_; }
    void set_downloadHandler(std::shared_ptr<FileDownloadHandler> handler);

    // Set before sending: the request waits on the transfer thread while the limit's other
    // requests fill it (the timeout counts from its start).
    void set_transferLimit(std::shared_ptr<const TransferLimit> limit);

    // Throws when the request was sent or disposed, or its download file cannot be made.
    void SendWebRequest();
    bool isDone() const;
    Result result() const;
    bool isNetworkError() const;
    bool isHttpError() const;
    // The HTTP status; 0 for files and when no answer came.
    long responseCode() const;
    // A header of the answer (the name in any case), or empty; the last of several.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    // 0 to 1: the part of the announced body received (0 while the size is unknown),
    // 1 once done successfully.
    float downloadProgress() const;
    uint64_t downloadedBytes() const;
    // 0 to 1: the part of the request body sent.
    float uploadProgress() const;
    // Empty when the request succeeded or is not done yet.
    std::optional<std::string> error() const;
    // The body (empty until done); after Dispose these throw.
    const std::string& text() const;
    const std::vector<uint8_t>& data() const;

    void Dispose();
    bool disposed() const { return disposed_; }
    const std::string& url() const { return url_; }
    Method method() const { return method_; }

  private:
    const Transfer* Finished() const;
    void Configure(Transfer& transfer);
    void CheckNotDisposed() const;

    Method method_;
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string contentType_;
    std::shared_ptr<FileDownloadHandler> file_;
    std::shared_ptr<const TransferLimit> limit_;
    int timeout_ = 0;
    uint64_t maxBodySize_ = 0;
    BodyObserver bodyObserver_;
    ObserverRole observerRole_ = ObserverRole::Reads;
    bool sent_ = false;
    bool aborted_ = false;
    bool disposed_ = false;
    std::shared_ptr<Transfer> transfer_;
    mutable std::optional<std::string> text_;
};

}  // namespace velmor
