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
    size_t size() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Callback> queued_;
};

}  // namespace velmor
