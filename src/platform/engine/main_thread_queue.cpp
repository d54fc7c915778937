#include "platform/engine/main_thread_queue.h"

#include <exception>
#include <string>

#include "platform/engine/log.h"

namespace velmor {

void MainThreadQueue::Enqueue(Callback callback) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    std::vector<Callback> batch;
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty())
            return;
        batch.swap(queued_);
    }
    for (auto& callback : batch) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread callback failed: ") + e.what());
        }
    }
}

size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace velmor
