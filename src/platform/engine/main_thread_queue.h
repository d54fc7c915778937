#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace velmor {

// Argument-less callbacks queued by worker threads and run on the main thread.
// The lock guards the list only; callbacks run with it released.
class MainThreadQueue {
  public:
    using Callback = std::function<void()>;

    void Enqueue(Callback callback);
    // Runs every callback queued before the call, in queue order. Callbacks
    // queued while draining wait for the next drain.
    void Drain();
    // Runs callbacks until the queue is empty, those queued meanwhile included.
    // An exception from a callback ends the drain and reaches the caller; the
    // callbacks after it stay queued, in order, for the next drain.
    void DrainUntilEmpty();
    size_t size() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Callback> queued_;
    // The length of queued_ as last published, read without the lock: an
    // empty queue is seen without contending with the threads that fill it.
    std::atomic<size_t> count_{0};
    // An emptied list with its memory, swapped in at the next drain so that
    // queueing does not allocate (on a worker) what the drain frees.
    std::vector<Callback> spare_;
};

}  // namespace velmor
