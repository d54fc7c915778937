#include "platform/engine/main_thread_queue.h"

#include <exception>
#include <iterator>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"

namespace velmor {

// The count is published after the lock is released: a drain that it sends
// for the lock then finds it free instead of sleeping on it. A late store can
// only leave the count high for an emptied queue, which costs one lock.
void MainThreadQueue::Enqueue(Callback callback) {
    size_t count;
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(callback));
        count = queued_.size();
    }
    count_ = count;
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
            LogFailure(std::string("main-thread callback failed: ") + e.what(), e);
        }
    }
}

void MainThreadQueue::DrainUntilEmpty() {
    while (count_ != 0) {
        std::vector<Callback> batch = std::move(spare_);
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
        batch.clear();
        spare_ = std::move(batch);
    }
}

size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace velmor
