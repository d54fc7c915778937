#pragma once

#include <chrono>
#include <thread>

namespace velmor::test {

// Waits for something a real socket or thread delivers: runs step (a frame, say)
// until done() holds or the generous deadline passes; returns whether it held.
template <class Done, class Step>
bool PollUntil(Done done, Step step,
               std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

template <class Done>
bool PollUntil(Done done, std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
    return PollUntil(
        done, [] {}, deadline);
}

}  // namespace velmor::test
