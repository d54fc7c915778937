/*
 * Keeps the main thread's id in one atomic.
 */
#include "platform/engine/main_thread.h"

#include <atomic>
#include <thread>

namespace velmor {

namespace {
std::atomic<std::thread::id> mainThreadId{};
}

void MarkMainThread() {
    mainThreadId = std::this_thread::get_id();
}

bool IsMainThread() {
    std::thread::id none{};
    auto self = std::this_thread::get_id();
    // Stores this thread's id only if none is set yet.
    mainThreadId.compare_exchange_strong(none, self);
    return mainThreadId.load() == self;
}

}  // namespace velmor
