#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace velmor {

// Streams the body of a request into a file as the bytes arrive, so memory does not grow
// with the file. The bytes go to a temporary file in the target's folder; only a
// transfer that succeeded, with as many bytes as the server announced, is renamed over
// the target (after a flush), so the target is the old file or the whole new one. Any
// other end removes the temporary file. The body of an HTTP error is not written; the
// request keeps it in memory.
//
// One handler serves one request. Open runs on the main thread when the request is
// sent; Write and Close on the transfer thread; error() and written() are read on the
// main thread once the request is done.
class FileDownloadHandler {
  public:
    explicit FileDownloadHandler(std::filesystem::path target);
    ~FileDownloadHandler();
    FileDownloadHandler(const FileDownloadHandler&) = delete;
    FileDownloadHandler& operator=(const FileDownloadHandler&) = delete;

    const std::filesystem::path& path() const { return target_; }

    // Creates the target's folder and the temporary file; throws naming the file.
    void Open();
    // False when the bytes cannot be written (error() says why).
    bool Write(const uint8_t* data, size_t size);
    // Keeps the file if `succeeded` and the size is the expected one (negative: not
    // announced); otherwise removes it. False, with error() set, when a transfer that
    // succeeded could not be kept.
    bool Close(bool succeeded, int64_t expectedSize);

    uint64_t written() const { return written_; }
    const std::string& error() const { return error_; }

  private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool used_ = false;
    uint64_t written_ = 0;
    std::string error_;
};

}  // namespace velmor
