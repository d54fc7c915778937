/*
 * Carries out HTTP requests and file reads for the main thread: WebRequest collects the settings,
 * Configure writes them into a Transfer's curl handle, and SendWebRequest hands that Transfer to
 * the TransferThread. From then on libcurl calls OnHeader, OnBody, OnUpload and OnUploadSeek with
 * the Transfer as their user pointer, and they work on it without touching the WebRequest. Results
 * are read through Finished, which yields the Transfer once its done flag is set; the progress
 * counters are atomics and can be read earlier. Dispose frees the body of a finished transfer or
 * cancels a running one.
 */
#include "platform/http/web_request.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>

#include "platform/base/utf8.h"
#include "platform/http/file_download_handler.h"
#include "platform/http/transfer_thread.h"

namespace velmor {

namespace {

// A body announced up to this size is given its whole room at once; a larger one grows
// towards its announced size as it arrives, so a Content-Length that lies costs no more
// than the bytes that came.
constexpr size_t kWholeReserve = size_t{1} << 20;
// The pieces in which a body that goes to a file arrives.
constexpr long kFileBufferBytes = 512L << 10;

// At the first bytes of the body the answer's status and size are known: the body of a
// successful answer goes to the download file, if there is one.
void BeginBody(Transfer& transfer) {
    transfer.bodyStarted = true;
    curl_off_t length = -1;
    // libcurl reports -1 for a length that was not announced, the same value `expected` uses for
    // unknown. The test for length > 0 below keeps it out of the cast to size_t.
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transfer.expected.store(length, std::memory_order_relaxed);
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    // A file read has code 0 and so counts as successful here. An answer of 400 or more stays in
    // memory, which keeps an error page out of the download file and readable through text().
    transfer.bodyToFile = transfer.file && code < 400;
    if (transfer.bodyToFile)
        return;
    // An observed body never moves: the limit keeps it within this buffer. With a download
    // file the observer reads only during its call, and an error page needs no such room.
    if (transfer.bodyObserver && transfer.maxBody > 0 && !transfer.file)
        transfer.body.reserve(static_cast<size_t>(transfer.maxBody));
    else if (length > 0)
        transfer.body.reserve(std::min(static_cast<size_t>(length), kWholeReserve));
}

// Room for `more` bytes of body: doubling, but never past the announced size while the
// body is within it, and by half again when the size is not known (or was wrong).
void MakeRoom(Transfer& transfer, size_t more) {
    auto& body = transfer.body;
    size_t needed = body.size() + more;
    if (needed <= body.capacity())
        return;
    curl_off_t announced = transfer.expected.load(std::memory_order_relaxed);
    // Size not known: a full capacity of 1000 that must take 100 bytes more becomes max(1100,
    // 1500) = 1500.
    size_t room = std::max(needed, body.capacity() + body.capacity() / 2);
    // Size known: with 3 MiB announced and 1 MiB full, a 16 KiB piece doubles the room to 2 MiB;
    // the next growth asks for 4 MiB and is cut to 3 MiB. The condition ensures that the cut never
    // goes below `needed`.
    if (announced > 0 && static_cast<uint64_t>(announced) >= needed)
        room = std::min(std::max(needed, body.capacity() * 2), static_cast<size_t>(announced));
    body.reserve(room);
}

// Exceptions must not cross libcurl's C frames: a body that does not fit in memory, or an
// observer that raises, ends the transfer with a write error instead.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    uint64_t received = transfer.received.load(std::memory_order_relaxed);
    // Checked before anything is stored: with a limit of 100 and 90 bytes received, a piece of 10
    // passes and one of 11 stops the transfer. The flag lets error() name the limit, since libcurl
    // itself reports just a write error.
    if (transfer.maxBody > 0 && received + bytes > transfer.maxBody) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    auto* first = reinterpret_cast<const uint8_t*>(data);
    try {
        if (!transfer.bodyStarted)
            BeginBody(transfer);
        if (transfer.bodyToFile) {
            // Returning less than the size of the piece makes libcurl end the transfer with
            // CURLE_WRITE_ERROR. FileFailed later looks for the cause in the handler's error().
            if (!transfer.observerWritesFile && !transfer.file->Write(first, bytes))
                return 0;
            if (transfer.bodyObserver)
                transfer.bodyObserver(first, bytes);
        } else {
            // An index and not a pointer, because MakeRoom may move the buffer.
            size_t stored = transfer.body.size();
            MakeRoom(transfer, bytes);
            transfer.body.insert(transfer.body.end(), first, first + bytes);
            // The observer is given the bytes in `body`, since libcurl's own buffer is valid only
            // during this call. An observer that writes the file is passed over: with a file set,
            // this branch holds an error page.
            if (transfer.bodyObserver && !transfer.observerWritesFile)
                transfer.bodyObserver(transfer.body.data() + stored, bytes);
        }
    } catch (const std::exception&) {
        return 0;
    }
    // Counted once the piece is dealt with, so a refused piece does not show up as progress.
    // Relaxed order is enough because the number is used by itself; the body is read after the
    // acquire in Finished.
    transfer.received.fetch_add(bytes, std::memory_order_relaxed);
    return bytes;
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The cast matters where char is signed: std::tolower is undefined for negative values other
    // than EOF, and bytes above 127 would be negative.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

// libcurl calls this for each complete header line, the status line and the closing blank line
// included. A line that is neither a status line nor has a colon is accepted and ignored;
// returning less than the line's size ends the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    try {
        if (line.starts_with("HTTP/")) {
            // In "HTTP/1.1 404 Not Found" the two spaces are at 8 and 12, which leaves "Not
            // Found". A status line without a second space gives an empty reason.
            auto code = line.find(' ');
            auto reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
            transfer.reason = reason == std::string_view::npos ? "" : Trim(line.substr(reason + 1));
            // A status line opens a new answer, so the headers of the redirect before it go here.
            transfer.responseHeaders.clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // The first colon alone splits the line: "X: a:b" is stored as "x" and "a:b". The
            // lower-case name is what GetResponseHeader compares with.
            transfer.responseHeaders.emplace_back(Lowercase(Trim(line.substr(0, colon))),
                                                  Trim(line.substr(colon + 1)));
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return size * count;
}

// Returning 0 tells libcurl that the body has ended. With 10 bytes to send and room for 4,
// successive calls deliver 4, 4, 2 and then 0. The offset never passes upload.size(), here or in
// OnUploadSeek, so the subtraction cannot wrap.
size_t OnUpload(char* buffer, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t bytes = std::min(size * count, transfer.upload.size() - transfer.uploadOffset);
    std::copy_n(transfer.upload.data() + transfer.uploadOffset, bytes, buffer);
    transfer.uploadOffset += bytes;
    transfer.uploaded.store(transfer.uploadOffset, std::memory_order_relaxed);
    return bytes;
}

// A redirect or a retried connection sends the body again from the start.
int OnUploadSeek(void* user, curl_off_t offset, int origin) {
    auto& transfer = *static_cast<Transfer*>(user);
    // The test for a negative offset must precede the cast to size_t. An offset equal to the size
    // is accepted and makes the next OnUpload deliver nothing.
    if (origin != SEEK_SET || offset < 0 || static_cast<size_t>(offset) > transfer.upload.size())
        return CURL_SEEKFUNC_FAIL;
    transfer.uploadOffset = static_cast<size_t>(offset);
    transfer.uploaded.store(transfer.uploadOffset, std::memory_order_relaxed);
    return CURL_SEEKFUNC_OK;
}

// The slash is kept because it separates the parts of the path. The percent sign is not in the
// set, so a file really named "%20" is addressed as "%2520".
bool IsUnreservedInPath(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

// "/a b/#1" -> "file:///a%20b/%231": the path is taken literally, never as a query.
std::string FileUrl(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Going through unsigned char keeps c >> 4 within 0..15; a negative char would index outside
    // kHex. Bytes are escaped one by one, so a UTF-8 "é" (C3 A9) becomes "%C3%A9".
    for (unsigned char c : path) {
        if (IsUnreservedInPath(c)) {
            url.push_back(static_cast<char>(c));
        } else {
            url.push_back('%');
            url.push_back(kHex[c >> 4]);
            url.push_back(kHex[c & 15]);
        }
    }
    return url;
}

// Refuses control characters, the space, bytes from 127 up and separators. Configure builds "name:
// value" lines and uses "name;" for an empty value, so a colon or semicolon inside a name would
// change what the line means.
bool IsHeaderNameChar(unsigned char c) {
    return c > 32 && c < 127 && c != ':' && c != '(' && c != ')' && c != ',' && c != ';' &&
           c != '"' && c != '/' && c != '[' && c != ']' && c != '{' && c != '}' && c != '=' &&
           c != '\\' && c != '<' && c != '>' && c != '?' && c != '@';
}

// Gives fixed wording to the common failures and leaves the others to libcurl's own text.
// `osErrno` matters for a failed connect alone, where ECONNREFUSED tells a refusal from other
// causes.
std::string TransportErrorText(CURLcode result, long osErrno) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timed out";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Host not resolved";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Proxy not resolved";
        case CURLE_COULDNT_CONNECT:
            return osErrno == ECONNREFUSED ? "Connection refused" : "Cannot connect to host";
        case CURLE_FILE_COULDNT_READ_FILE:
            return "Cannot read file";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "TLS certificate not trusted";
        case CURLE_SSL_CONNECT_ERROR:
            return "TLS handshake failed";
        case CURLE_PARTIAL_FILE:
            return "Connection closed before the whole body arrived";
        case CURLE_GOT_NOTHING:
            return "Connection closed without an answer";
        case CURLE_RECV_ERROR:
            return "Receive failed";
        case CURLE_SEND_ERROR:
            return "Send failed";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Too many redirects";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "Unsupported protocol";
        case CURLE_URL_MALFORMAT:
            return "Malformed address";
        case CURLE_ABORTED_BY_CALLBACK:
            return "Request aborted";
        default:
            return curl_easy_strerror(result);
    }
}

// Null for a code outside the table, which makes HttpErrorText fall back on the server's phrase.
const char* StandardReason(long code) {
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 407:
            return "Proxy Authentication Required";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 416:
            return "Range Not Satisfiable";
        case 417:
            return "Expectation Failed";
        case 421:
            return "Misdirected Request";
        case 422:
            return "Unprocessable Content";
        case 425:
            return "Too Early";
        case 426:
            return "Upgrade Required";
        case 428:
            return "Precondition Required";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 451:
            return "Unavailable For Legal Reasons";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        case 511:
            return "Network Authentication Required";
        default:
            return nullptr;
    }
}

// The table goes before the server's phrase, so a listed status reads the same whatever the server
// wrote. The "HTTP/1.1" is a fixed prefix, not the version in use. A 599 without a phrase gives
// "HTTP/1.1 599 Unknown Error".
std::string HttpErrorText(long code, const std::string& serverReason) {
    const char* reason = StandardReason(code);
    std::string text = "HTTP/1.1 " + std::to_string(code) + " ";
    if (reason)
        return text + reason;
    return text + (serverReason.empty() ? "Unknown Error" : serverReason);
}

// The body was to go to a file that could not be written or kept.
bool FileFailed(const Transfer& done) {
    return done.file && !done.file->error().empty();
}

// data() and text() return references, so their empty results need objects that outlive the call.
const std::vector<uint8_t> kNoBytes;
const std::string kNoText;

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Method::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    return std::make_shared<WebRequest>(Method::Put, std::move(url), std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    return std::make_shared<WebRequest>(Method::Post, std::move(url), std::move(body),
                                        std::move(contentType));
}

WebRequest::WebRequest(Method method, std::string url, std::string body, std::string contentType)
    : method_(method),
      url_(std::move(url)),
      body_(std::move(body)),
      contentType_(std::move(contentType)) {
    // The explicit length of 3 puts the NUL in the searched set; a plain literal would end before
    // it. A line break here would start another header line in the request, and a NUL would cut
    // the line short where it is passed as a C string.
    if (contentType_.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw std::invalid_argument("the content type of a request has a line break or a NUL");
}

WebRequest::~WebRequest() {
    Dispose();
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_ || disposed_)
        throw std::logic_error("request headers are set before sending");
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsHeaderNameChar(c); }))
        throw std::invalid_argument("invalid request header name \"" + name + "\"");
    // The same rule as for the content type, since this text also ends up in a header line.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw std::invalid_argument("the value of request header " + name +
                                    " has a line break or a NUL");
    // A repeated name is kept as a further entry, in the order of the calls, and does not replace
    // the earlier one.
    headers_.emplace_back(name, value);
}

void WebRequest::set_timeout(int seconds) {
    if (seconds < 0)
        throw std::invalid_argument("a request time-out cannot be negative");
    // Configure copies the value into the curl handle, so a change made after sending does not
    // reach the running transfer.
    timeout_ = seconds;
}

void WebRequest::set_maxBodySize(uint64_t bytes) {
    if (sent_ || disposed_)
        throw std::logic_error("the largest body is set before sending");
    // Configure casts the limit to curl_off_t, which is signed; a larger value would not survive
    // the cast.
    if (bytes > static_cast<uint64_t>(std::numeric_limits<curl_off_t>::max()))
        throw std::invalid_argument("a largest body of " + std::to_string(bytes) +
                                    " bytes is more than a transfer can count");
    maxBodySize_ = bytes;
}

void WebRequest::set_downloadHandler(std::shared_ptr<FileDownloadHandler> handler) {
    if (sent_ || disposed_)
        throw std::logic_error("the download handler is set before sending");
    file_ = std::move(handler);
}

void WebRequest::set_transferLimit(std::shared_ptr<const TransferLimit> limit) {
    if (sent_ || disposed_)
        throw std::logic_error("the transfer limit is set before sending");
    limit_ = std::move(limit);
}

void WebRequest::set_bodyObserver(BodyObserver observer, ObserverRole role) {
    if (sent_ || disposed_)
        throw std::logic_error("the body observer is set before sending");
    // With this role OnBody leaves the writing of the file to the observer, so without one the
    // body would be written nowhere.
    if (role == ObserverRole::WritesTheFile && !observer)
        throw std::logic_error("an observer that writes the file is needed to write it");
    bodyObserver_ = std::move(observer);
    observerRole_ = role;
}

void WebRequest::SendWebRequest() {
    CheckNotDisposed();
    if (sent_)
        throw std::logic_error("the request for " + url_ + " was already sent");
    auto& thread = TransferThread::Get();
    auto transfer = std::make_shared<Transfer>();
    if (file_) {
        // Open can throw. It runs before sent_ is set and before the thread sees the transfer, so
        // the request then still counts as unsent.
        file_->Open();
        transfer->file = file_;
    }
    // Must be finished before Start, after which the handle belongs to the transfer thread.
    // transfer_ holds a reference of its own, so the results remain readable after the thread lets
    // go of the transfer.
    Configure(*transfer);
    sent_ = true;
    transfer_ = transfer;
    thread.Start(std::move(transfer));
}

// Moves body_ and bodyObserver_ into the transfer, so it can run just once for a request; the
// sent_ check in SendWebRequest sees to that.
void WebRequest::Configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    std::string address = url_.starts_with('/') ? FileUrl(url_) : url_;
    // libcurl copies string options, so `address` may end with this method.
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a file address may be asked for directly, but a server cannot
    // redirect a request to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // Without this libcurl may use signals for time-outs in name resolution, which does not suit a
    // process with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout_));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "velmor");
    if (maxBodySize_ > 0) {
        transfer.maxBody = maxBodySize_;
        // Refuses an announced length above the limit before any of the body comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodySize_));
    }
    // The observer now lives and ends with the transfer, which can outlast this WebRequest after a
    // cancel.
    transfer.bodyObserver = std::move(bodyObserver_);
    // Without a download file the role has no meaning. Leaving the flag set would make OnBody skip
    // the observer for a body kept in memory, so here it counts as a plain reader.
    transfer.observerWritesFile = file_ && observerRole_ == ObserverRole::WritesTheFile;
    transfer.limit = limit_;
    if (file_)
        // Fewer, larger writes: a file's body costs a system call per piece.
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kFileBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    // libcurl keeps this bare address for the whole transfer. It stays valid because the Transfer
    // cannot be copied and sits on the heap behind shared pointers.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    if (method_ == Method::Post) {
        transfer.upload = std::move(body_);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, OnUpload);
        curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
        // Lets libcurl rewind the body; without it a redirect or retry that has to send again
        // after some bytes were read would fail.
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, OnUploadSeek);
        curl_easy_setopt(easy, CURLOPT_SEEKDATA, &transfer);
        // Announces the length up front, so that the body goes out with a Content-Length.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.upload.size()));
        // A header name with nothing after the colon removes libcurl's own header, here "Expect:
        // 100-continue", so the body does not wait for an interim answer.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        // Compared in lower case, so a "CONTENT-TYPE" given through SetRequestHeader also counts
        // and the request does not carry two types.
        bool typeSet = std::any_of(headers_.begin(), headers_.end(), [](const auto& header) {
            return Lowercase(header.first) == "content-type";
        });
        if (!typeSet)
            transfer.headers =
                curl_slist_append(transfer.headers, ("Content-Type: " + contentType_).c_str());
    }
    if (method_ == Method::Put) {
        transfer.upload = std::move(body_);
        if (method_ == Method::Put) {
            // For HTTP this option makes the request a PUT whose body is pulled through OnUpload.
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer.upload.size()));
        }
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, OnUpload);
        curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, OnUploadSeek);
        curl_easy_setopt(easy, CURLOPT_SEEKDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(transfer.upload.size()));
        // No 100-continue round trip: the servers we talk to take the body at once.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    }
    for (const auto& [name, value] : headers_) {
        // "Name:" alone would remove the header; "Name;" sends it empty.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    // libcurl keeps the pointer and does not copy the list, which is why the list is held in the
    // Transfer and not in a local variable.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

// The gate to the result fields: the acquire load pairs with the release store of `done`, so
// whoever gets a non-null pointer sees everything the transfer thread wrote before it. Null means
// not sent, still running, or cancelled by Dispose.
const Transfer* WebRequest::Finished() const {
    if (!transfer_ || !transfer_->done.load(std::memory_order_acquire))
        return nullptr;
    return transfer_.get();
}

bool WebRequest::isDone() const {
    // aborted_ is needed because Dispose gives up transfer_ when it cancels, after which Finished
    // stays null.
    return aborted_ || Finished();
}

WebRequest::Result WebRequest::result() const {
    if (!isDone())
        return Result::InProgress;
    const Transfer* done = Finished();
    // Asked before isNetworkError(), which is true for a failed file as well and would hide the
    // more exact result.
    if (done && FileFailed(*done))
        return Result::DataProcessingError;
    if (isNetworkError())
        return Result::ConnectionError;
    return isHttpError() ? Result::ProtocolError : Result::Success;
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    const Transfer* done = Finished();
    if (!done)
        return std::nullopt;
    std::string wanted = Lowercase(name);
    // Searched from the back, so the last of several headers with the same name wins.
    for (auto it = done->responseHeaders.rbegin(); it != done->responseHeaders.rend(); ++it)
        if (it->first == wanted)
            return it->second;
    return std::nullopt;
}

float WebRequest::downloadProgress() const {
    // Success comes first so that an empty body, or one whose size was never announced, still ends
    // at 1. Otherwise 300 of 1200 announced bytes give 0.25, and a failed transfer stays at the
    // part it reached.
    if (result() == Result::Success)
        return 1.0f;
    if (!transfer_)
        return 0.0f;
    int64_t expected = transfer_->expected.load(std::memory_order_relaxed);
    if (expected <= 0)
        return 0.0f;
    auto received = static_cast<double>(transfer_->received.load(std::memory_order_relaxed));
    return static_cast<float>(std::min(1.0, received / static_cast<double>(expected)));
}

uint64_t WebRequest::downloadedBytes() const {
    return transfer_ ? transfer_->received.load(std::memory_order_relaxed) : 0;
}

float WebRequest::uploadProgress() const {
    if (!transfer_)
        return 0.0f;
    // A request without a body has nothing to measure and goes straight from 0 to 1. The string
    // can be read during the transfer because OnUpload and OnUploadSeek change the offset and not
    // the text; a rewind can make the progress fall back.
    if (transfer_->upload.empty())
        return isDone() ? 1.0f : 0.0f;
    auto sent = static_cast<double>(transfer_->uploaded.load(std::memory_order_relaxed));
    return static_cast<float>(sent / static_cast<double>(transfer_->upload.size()));
}

bool WebRequest::isNetworkError() const {
    const Transfer* done = Finished();
    return aborted_ || (done && (done->result != CURLE_OK || FileFailed(*done)));
}

bool WebRequest::isHttpError() const {
    const Transfer* done = Finished();
    // Requires a clean transfer: a 404 whose body broke off is a network error and not an HTTP
    // error.
    return done && done->result == CURLE_OK && done->responseCode >= 400;
}

long WebRequest::responseCode() const {
    const Transfer* done = Finished();
    return done ? done->responseCode : 0;
}

std::optional<std::string> WebRequest::error() const {
    if (aborted_)
        return TransportErrorText(CURLE_ABORTED_BY_CALLBACK, 0);
    const Transfer* done = Finished();
    if (!done)
        return std::nullopt;
    // The limit shows in two ways: libcurl refuses an announced length with
    // CURLE_FILESIZE_EXCEEDED, while OnBody sets the flag when the bytes that came exceed it. This
    // and the file check go before the general text, which would otherwise speak of a mere write
    // error.
    if (done->bodyTooLarge || done->result == CURLE_FILESIZE_EXCEEDED)
        return "Body larger than " + std::to_string(done->maxBody) + " bytes";
    if (FileFailed(*done))
        return done->file->error();
    if (done->result != CURLE_OK)
        return TransportErrorText(done->result, done->osErrno);
    if (done->responseCode >= 400)
        return HttpErrorText(done->responseCode, done->reason);
    return std::nullopt;
}

// The reference points into the transfer, and Dispose empties that body. It is also empty when the
// body went to a download file.
const std::vector<uint8_t>& WebRequest::data() const {
    CheckNotDisposed();
    const Transfer* done = Finished();
    return done ? done->body : kNoBytes;
}

const std::string& WebRequest::text() const {
    CheckNotDisposed();
    const Transfer* done = Finished();
    if (!done)
        return kNoText;
    // Decoded on the first call and kept, so later calls return the same string until Dispose
    // drops it.
    if (!text_)
        text_ = utf8::DecodeLossy(done->body);
    return *text_;
}

void WebRequest::CheckNotDisposed() const {
    if (disposed_)
        throw std::logic_error("the request for " + url_ + " was disposed");
}

// Can be called repeatedly; the destructor calls it too. A request that was never sent has no
// transfer to end and is just marked.
void WebRequest::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    text_.reset();
    if (!transfer_)
        return;
    if (Finished()) {
        // The observer ends first: it may still be reading the body.
        transfer_->bodyObserver = nullptr;
        // Swapping with an empty vector releases the memory, where clear() would keep the
        // capacity. Status, headers and error() remain readable.
        std::vector<uint8_t>().swap(transfer_->body);
        return;
    }
    // From here the request reports itself done with "Request aborted", without waiting for the
    // transfer thread to end the transfer.
    aborted_ = true;
    TransferThread::Get().Cancel(std::move(transfer_));
    transfer_ = nullptr;
}

}  // namespace velmor
