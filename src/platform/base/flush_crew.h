#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmor {

// Runs the steps of a job on the calling thread and a few helper threads together, for
// work that waits on the disk: on a disk where each flush is a flush of the device's
// cache, flushes issued together are served by one. The helpers start with the first job
// and are joined at the crew's end. One job at a time, from one thread.
class FlushCrew {
  public:
    explicit FlushCrew(size_t helpers) : helperCount_(helpers) {}
    ~FlushCrew();
    FlushCrew(const FlushCrew&) = delete;
    FlushCrew& operator=(const FlushCrew&) = delete;

    // Calls step(0) ... step(count - 1), each once, on whichever thread is free; returns
    // when all have returned. `step` must not throw.
    void Run(size_t count, const std::function<void(size_t)>& step);

  private:
    void Help();
    // Takes steps of the current job until none is left.
    void TakeSteps();

    size_t helperCount_;
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(size_t)>* step_ = nullptr;
    size_t count_ = 0;
    size_t next_ = 0;
    size_t running_ = 0;  // helpers inside the current job
    uint64_t job_ = 0;
    bool stopping_ = false;
};

}  // namespace velmor
