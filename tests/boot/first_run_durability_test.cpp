#include "boot/first_run_durability.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>

#include "support/recorded_durability.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// A first run writes thousands of files one after the other and hands each over open: the
// descriptors are closed as their writes start, so a descriptor limit far below the number
// of files is never reached, and every file and folder is flushed once the copy ends.
TEST(FirstRunDurabilityTest, HandedOverFilesStayUnderTheDescriptorLimitAndAreAllFlushed) {
    constexpr int kFiles = 500;
    test::TempDir dir;
    test::RecordedDurability calls;
    FirstRunDurability durability;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 128;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    for (int i = 0; i < kFiles; ++i) {
        fs::path folder = dir / ("d" + std::to_string(i / 100));
        if (i % 100 == 0) {
            fs::create_directories(folder);
            durability.AddFolder(folder);
        }
        fs::path target = folder / ("f" + std::to_string(i));
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << target << " after " << i << " files";
        ASSERT_EQ(::write(fd, "x", 1), 1);
        durability.AddFile(fd, target);
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_FALSE(durability.IsDurable());
    durability.CommitLast();
    while (!durability.IsDurable())
        std::this_thread::yield();
    EXPECT_FALSE(durability.TakeError());
    auto events = calls.events();
    auto count = [&](const std::string& event) {
        return std::count(events.begin(), events.end(), event);
    };
    EXPECT_EQ(count("data f0"), 1);
    EXPECT_EQ(count("data f499"), 1);
    EXPECT_EQ(count("folder d4"), 1);
    EXPECT_EQ(count("folder " + dir.path().filename().string()), 1);
    EXPECT_EQ(events.size(), static_cast<size_t>(kFiles + 6));
}

}  // namespace
}  // namespace velmor
