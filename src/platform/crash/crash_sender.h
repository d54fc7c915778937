#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace velmor {

class WebRequest;

// Sends report files to the collection address, one at a time, as POSTs on the request
// layer's transfer thread: a frame only starts a request or reads its result. A 2xx answer
// marks the file sent ("<file>.sent"), so it is never sent again; a network error or a 5xx
// answer is tried again after 1, 2 and 4 s, and after that the report waits for the next
// start; any other answer marks it refused ("<file>.refused").
class CrashSender {
  public:
    static constexpr int kRetries = 3;
    static constexpr double kFirstDelay = 1.0;
    static constexpr int kTimeoutSeconds = 10;

    explicit CrashSender(std::string url) : url_(std::move(url)) {}
    ~CrashSender();
    CrashSender(const CrashSender&) = delete;
    CrashSender& operator=(const CrashSender&) = delete;

    void Queue(std::filesystem::path file) { queue_.push_back(std::move(file)); }
    // Every unsent report of the folder, oldest first.
    void QueueUnsent(const std::filesystem::path& folder);
    // `seconds` of real time since the last step.
    void Step(double seconds);
    // Reports still to send in this run.
    int pending() const { return static_cast<int>(queue_.size()); }

  private:
    void Start();
    void Finish();
    void Done(const char* mark);

    std::string url_;
    std::deque<std::filesystem::path> queue_;
    std::shared_ptr<WebRequest> request_;
    int failures_ = 0;
    double wait_ = 0;
};

}  // namespace velmor
