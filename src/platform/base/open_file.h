#pragma once

namespace velmor {

// An open file descriptor, closed when this goes unless it was released.
class OpenFile {
  public:
    OpenFile() = default;
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    // Hands the descriptor over; this no longer closes it.
    int Release();

  private:
    int fd_ = -1;
};

}  // namespace velmor
