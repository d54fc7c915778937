// `velmor demo` as a user runs it: the first run installs, hot-fixes and updates
// the demo game and plays it; the second finds the content current.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e/velmor_program.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

// The whole output, log and patch screen in the order they were written.
Outcome RunDemo(const TempDir& dir) {
    return RunInShell(dir.path(), "timeout 60 " + Quoted(VELMOR_PROGRAM) +
                                      " demo --fast --yes --data " + Quoted(dir / "data") +
                                      " 2>&1");
}

TEST(DemoCommand, FirstRunUpdatesAndPlaysTheSecondStartsAtOnce) {
    TempDir dir;
    const std::vector<std::string> game = {"demo: content 1.0.1 (installed 1.0.0)",
                                           "demo: lua hot-fix applied",
                                           "demo: echo came back: hello from the demo",
                                           "demo: push 2 of 2 received", "network done after"};

    auto first = RunDemo(dir);
    ASSERT_EQ(first.status, 0) << Excerpt(first.out);
    std::vector<std::string> pipeline = {"demo data directory: " + (dir / "data").string(),
                                         "Unpacking the game files. This happens only once.",
                                         "demo: boot hot-fix ran",
                                         "An update is ready. Confirm to download it.",
                                         "Downloading the update...",
                                         "all file loaded."};
    pipeline.insert(pipeline.end(), game.begin(), game.end());
    EXPECT_TRUE(AppearInOrder(first.out, pipeline));
    EXPECT_TRUE(std::regex_search(first.out, std::regex(R"(Update size: [0-9.]+KB)")))
        << Excerpt(first.out);

    auto second = RunDemo(dir);
    ASSERT_EQ(second.status, 0) << Excerpt(second.out);
    std::vector<std::string> current = {"demo: boot hot-fix ran", "This is the latest version."};
    current.insert(current.end(), game.begin(), game.end());
    EXPECT_TRUE(AppearInOrder(second.out, current));
    for (const char* absent : {"Unpacking the game files", "first time in game",
                               "An update is ready", "Downloading the update"})
        EXPECT_EQ(second.out.find(absent), std::string::npos) << absent << " in:\n"
                                                              << Excerpt(second.out);
}

}  // namespace
}  // namespace velmor::test
