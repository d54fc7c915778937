#include "platform/engine/main_thread_queue.h"

#include <exception>
#include <iterator>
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

void MainThreadQueue::DrainUntilEmpty() {
    for (;;) {
        std::vector<Callback> batch;
        {
            std::lock_guard lock(mutex_);
            if (queued_.empty())
                return;
            batch.swap(queued_);
        }
        size_t next = 0;
        try {
            while (next < batch.size()) {
                Callback callback = std::move(batch[next++]);
                callback();
            }
        } catch (...) {
            std::lock_guard lock(mutex_);
            queued_.insert(queued_.begin(), std::make_move_iterator(batch.begin() + next),
                           std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace velmor
