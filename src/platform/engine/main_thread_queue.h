#pragma once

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
};

}  // namespace velmor
