#include "platform/engine/main_thread_queue.h"

#include <exception>
#include <iterator>
#include <string>

#include "platform/engine/log.h"

namespace velmor {

void MainThreadQueue::Enqueue(Callback callback) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(callback));
    count_ = queued_.size();
}

void MainThreadQueue::Drain() {
    if (count_ == 0)
        return;
    std::vector<Callback> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queued_);
        count_ = 0;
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
    while (count_ != 0) {
        std::vector<Callback> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queued_);
            count_ = 0;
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
            count_ = queued_.size();
            throw;
        }
    }
}

size_t MainThreadQueue::size() const {
    return count_;
}

}  // namespace velmor
