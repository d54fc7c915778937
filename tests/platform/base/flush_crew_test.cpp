#include "platform/base/flush_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace velmor {
namespace {

// Every step of every job runs exactly once, whatever the job's size, and Run returns only
// when the last one has.
TEST(FlushCrew, RunsEachStepOnceAndReturnsWhenAllAreDone) {
    FlushCrew crew(3);
    for (size_t count : {0u, 1u, 2u, 7u, 500u}) {
        std::vector<std::atomic<int>> runs(count);
        crew.Run(count, [&](size_t index) { ++runs[index]; });
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i].load(), 1) << "step " << i << " of " << count;
    }
}

// The steps run side by side: four steps that each wait for all four to have started end
// only because four threads run them at once.
TEST(FlushCrew, RunsTheStepsOnTheCallerAndItsHelpersAtOnce) {
    FlushCrew crew(3);
    std::mutex mutex;
    std::condition_variable all;
    int started = 0;
    bool metAll = true;
    crew.Run(4, [&](size_t) {
        std::unique_lock lock(mutex);
        ++started;
        all.notify_all();
        metAll =
            all.wait_for(lock, std::chrono::seconds(30), [&] { return started == 4; }) && metAll;
    });
    EXPECT_TRUE(metAll);
}

}  // namespace
}  // namespace velmor
