#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace velmor {

// Streams the body of a request into a file as the bytes arrive, so memory does not grow
// with the file. The bytes go to a temporary file in the target's folder; only a
// transfer that succeeded, with as many bytes as the server announced, is renamed over
// the target (after a flush), so the target is the old file or the whole new one. Any
// other end removes the temporary file. The body of an HTTP error is not written; the
// request keeps it in memory.
//
// With Finish::KeepTemporary the transfer only writes: a transfer that succeeded leaves
// the file under its temporary name, open and not flushed, for the sender to check on the
// main thread and then to Place, flushing it later (a batch of files at a time).
//
// One handler serves one request. Open runs on the main thread when the request is
// sent; Write and Close on the transfer thread (Write on another thread, in order, where
// the request's body observer writes the file); error(), errorCode(), written() and Place
// on the main thread once the request is done.
class FileDownloadHandler {
  public:
    enum class Finish {
        // Flushes the file and its folder and renames it over the target.
        FlushAndRename,
        // Keeps the whole file open under its temporary name until Place.
        KeepTemporary,
    };

    explicit FileDownloadHandler(std::filesystem::path target,
                                 Finish finish = Finish::FlushAndRename);
    ~FileDownloadHandler();
    FileDownloadHandler(const FileDownloadHandler&) = delete;
    FileDownloadHandler& operator=(const FileDownloadHandler&) = delete;

    const std::filesystem::path& path() const { return target_; }

    // Creates the target's folder and the temporary file; throws FileError naming the file.
    void Open();
    // False when the bytes cannot be written (error() says why).
    bool Write(const uint8_t* data, size_t size);
    // Keeps the file if `succeeded` and the size is the expected one (negative: not
    // announced); otherwise removes it. False, with error() set, when a transfer that
    // succeeded could not be kept.
    bool Close(bool succeeded, int64_t expectedSize);

    // KeepTemporary, after a transfer that kept its file: renames the temporary file over
    // the target (through the durability calls) and returns its descriptor, still open,
    // which the caller then flushes and closes. Throws FileError naming the target; the
    // temporary file is then removed with the handler.
    int Place();

    uint64_t written() const { return written_; }
    const std::string& error() const { return error_; }
    // The system's reason for error() (a full disk, say), when one is known.
    std::error_code errorCode() const { return errorCode_; }

  private:
    static constexpr uint64_t kWriteBackBytes = uint64_t{8} << 20;

    void Discard();
    void SetError(std::string message, int error);
    void StartWriteBack();

    std::filesystem::path target_;
    Finish finish_;
    bool kept_ = false;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool used_ = false;
    uint64_t written_ = 0;
    uint64_t startedWriteBack_ = 0;
    std::string error_;
    std::error_code errorCode_;
};

}  // namespace velmor
