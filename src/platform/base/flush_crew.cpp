/*
 * Hands out a job's step numbers from one counter under the mutex, so the calling thread and the
 * helpers each take the next free one until none is left. Run publishes the job, works on it too,
 * then waits for the helpers still inside it.
 */
#include "platform/base/flush_crew.h"

namespace velmor {

FlushCrew::~FlushCrew() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& helper : helpers_)
        helper.join();
}

void FlushCrew::Run(size_t count, const std::function<void(size_t)>& step) {
    if (helpers_.empty())
        for (size_t i = 0; i < helperCount_; ++i)
            helpers_.emplace_back([this] { Help(); });
    {
        std::lock_guard lock(mutex_);
        step_ = &step;
        count_ = count;
        next_ = 0;
        ++job_;
    }
    wake_.notify_all();
    TakeSteps();
    std::unique_lock lock(mutex_);
    // All indexes being taken is not enough: a helper may still be running the caller's `step`.
    // One that wakes later finds no index left and never uses the cleared step_.
    done_.wait(lock, [&] { return next_ >= count_ && running_ == 0; });
    step_ = nullptr;
}

void FlushCrew::Help() {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_)
            return;
        seen = job_;
        ++running_;
        lock.unlock();
        TakeSteps();
        lock.lock();
        --running_;
        done_.notify_one();
    }
}

void FlushCrew::TakeSteps() {
    for (;;) {
        size_t index;
        const std::function<void(size_t)>* step;
        {
            std::lock_guard lock(mutex_);
            if (next_ >= count_)
                return;
            index = next_++;
            step = step_;
        }
        (*step)(index);
    }
}

}  // namespace velmor
