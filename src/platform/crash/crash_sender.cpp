/*
 * Works through a queue of report files with at most one request in flight. Step is the only
 * driver: it finishes a request that is done, else counts down the retry wait, else starts on the
 * front file. That file stays at the front of the queue until its outcome is settled, so a retry
 * simply starts it again.
 */
#include "platform/crash/crash_sender.h"

#include <algorithm>
#include <vector>

#include "platform/base/read_whole_file.h"
#include "platform/engine/log.h"
#include "platform/http/web_request.h"

namespace velmor {

namespace fs = std::filesystem;

CrashSender::~CrashSender() {
    // The file of a request cut short keeps its .json name, so a later QueueUnsent finds it.
    if (request_)
        request_->Dispose();
}

void CrashSender::QueueUnsent(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // Marked files end in ".json.sent" or ".json.refused", so their extension differs and they are
    // passed over.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (error)
        Log::Warning("cannot list the crash reports in " + folder.string() + ": " +
                     error.message());
    // Names begin with the report's time.
    std::sort(files.begin(), files.end());
    for (auto& file : files)
        Queue(std::move(file));
}

void CrashSender::Step(double seconds) {
    if (request_) {
        if (request_->isDone())
            Finish();
        return;
    }
    if (wait_ > 0) {
        wait_ -= seconds;
        // The step that uses up the wait goes straight on to start the request.
        if (wait_ > 0)
            return;
    }
    if (!queue_.empty())
        Start();
}

void CrashSender::Start() {
    std::string body;
    try {
        body = ReadWholeFile(queue_.front());
    } catch (const FileError& e) {
        Log::Warning(std::string("a crash report cannot be sent: ") + e.what());
        // An unreadable file leaves the queue but stays on disk; the next step tries the following
        // report.
        queue_.pop_front();
        return;
    }
    request_ = WebRequest::Post(url_, std::move(body), "application/json");
    request_->SetRequestHeader("Content-Type", "application/json");
    request_->set_timeout(kTimeoutSeconds);
    request_->SendWebRequest();
}

void CrashSender::Finish() {
    // Moving the pointer out empties request_, without which the next Step would finish the same
    // request again.
    auto request = std::move(request_);
    bool networkError = request->isNetworkError();
    long code = request->responseCode();
    std::string why = request->error().value_or("");
    request->Dispose();
    std::string name = queue_.front().filename().string();
    if (!networkError && code >= 200 && code < 300) {
        Done(".sent");
        return;
    }
    if (networkError || code >= 500) {
        if (++failures_ <= kRetries) {
            // Failures 1, 2 and 3 wait 1, 2 and 4 s; the fourth exceeds kRetries and gives up for
            // this run.
            wait_ = kFirstDelay * (1 << (failures_ - 1));
            Log::Warning("crash report " + name + " not sent (" + why + "); trying again in " +
                         std::to_string(static_cast<int>(wait_)) + " s");
            return;
        }
        Log::Warning("crash report " + name + " not sent (" + why +
                     "); it waits for the next start");
        // The count belongs to the front file, so the next one starts with all its retries.
        failures_ = 0;
        queue_.pop_front();
        return;
    }
    // What is left is an answer such as 404, which sending the same body again would not be
    // expected to change.
    Log::Warning("crash report " + name + " refused by the collector (" + why + ")");
    Done(".refused");
}

void CrashSender::Done(const char* mark) {
    fs::path file = queue_.front();
    queue_.pop_front();
    failures_ = 0;
    std::error_code error;
    fs::rename(file, fs::path(file.string() + mark), error);
    if (error)
        Log::Error("cannot mark the crash report " + file.string() + ": " + error.message());
}

}  // namespace velmor
