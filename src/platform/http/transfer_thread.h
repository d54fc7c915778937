#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/file_download_handler.h"
#include "platform/http/transfer_limit.h"

namespace velmor {

// One transfer, shared by its WebRequest (main thread) and the transfer thread.
// Until `done` is set the transfer thread alone touches the handle and the
// result fields; once it is set (release) they are the main thread's to read.
struct Transfer {
    Transfer();
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy;
    curl_slist* headers = nullptr;
    std::string upload;
    size_t uploadOffset = 0;
    // Set: the body of a successful answer goes to this file instead of `body`.
    std::shared_ptr<FileDownloadHandler> file;
    bool bodyStarted = false;
    bool bodyToFile = false;

    std::vector<uint8_t> body;
    uint64_t maxBody = 0;       // 0: no limit
    bool bodyTooLarge = false;  // the transfer stopped at maxBody
    // Sees each piece of the body as it arrives, and the end of the body, on the transfer
    // thread. Declared after `body`, so that it ends before the bytes it may be reading.
    std::function<void(const uint8_t*, size_t)> bodyObserver;
    bool observerWritesFile = false;  // the observer writes the file's body itself
    std::string reason;               // reason phrase of the last status line
    // Of the last answer (a redirect's are dropped), names in lower case.
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    long responseCode = 0;
    long osErrno = 0;
    // Set: waits on the transfer thread while the limit's other transfers fill it.
    std::shared_ptr<const TransferLimit> limit;
    CURLcode result = CURLE_OK;
    std::atomic<bool> done{false};

    // Progress, readable on the main thread at any time.
    std::atomic<uint64_t> received{0};
    std::atomic<int64_t> expected{-1};  // the announced body size, -1 until known
    std::atomic<uint64_t> uploaded{0};
};

// The process's HTTP transfer thread: drives one libcurl multi handle (and so one
// connection cache) so that transfers proceed between frames. Started on first
// use, stopped and joined at exit. Start and Cancel never block on a transfer.
class TransferThread {
  public:
    static TransferThread& Get();

    void Start(std::shared_ptr<Transfer> transfer);
    // Ends a transfer that is still running; it is then done with CURLE_ABORTED_BY_CALLBACK.
    void Cancel(std::shared_ptr<Transfer> transfer);

  private:
    TransferThread();
    void Run();
    void Stop();
    bool TakeCommands(std::vector<std::shared_ptr<Transfer>>& starts,
                      std::vector<std::shared_ptr<Transfer>>& cancels);
    void Finish(const std::shared_ptr<Transfer>& transfer, CURLcode result);
    // Whether it started a waiting transfer.
    bool CollectFinished();
    // Adds the transfer to the set, or queues it behind its limit.
    void Admit(std::shared_ptr<Transfer> transfer);
    void Add(std::shared_ptr<Transfer> transfer);
    // A transfer of the set ended: its limit's first waiting one, if any, takes its place.
    bool Release(const Transfer& transfer);
    bool CancelWaiting(const std::shared_ptr<Transfer>& transfer);

    CURLM* multi_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> toStart_;
    std::vector<std::shared_ptr<Transfer>> toCancel_;
    bool stopping_ = false;
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> active_;  // transfer thread only
    struct LimitState {
        size_t running = 0;
        std::deque<std::shared_ptr<Transfer>> waiting;
    };
    std::unordered_map<const TransferLimit*, LimitState> limits_;  // transfer thread only
    std::thread thread_;
};

}  // namespace velmor
