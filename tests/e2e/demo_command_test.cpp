// `velmor demo` as a user runs it: the first run installs, hot-fixes and updates
// the demo game and plays it; the second finds the content current.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "e2e/velmor_program.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// The whole output, log and patch screen in the order they were written.
Outcome RunDemo(const fs::path& where, const fs::path& data,
                const fs::path& program = VELMOR_PROGRAM) {
    return RunInShell(where, "timeout 60 " + Quoted(program) + " demo --fast --yes --data " +
                                 Quoted(data) + " 2>&1");
}

Outcome RunDemo(const TempDir& dir) {
    return RunDemo(dir.path(), dir / "data");
}

TEST(DemoCommand, FirstRunUpdatesAndPlaysTheSecondStartsAtOnce) {
    TempDir dir;
    const std::vector<std::string> game = {"demo: content 1.0.1 (installed 1.0.0)",
                                           "demo: lua hot-fix applied",
                                           "demo: echo came back: hello from the demo",
                                           "demo: push 2 of 2 received", "network done after"};
    // The card table runs beside the network; the game ends only once it is done. It reads
    // the shop sheet, deals in a tween sequence to music and effects, and waits out the
    // turn timer, which stands still while the shop's offer shows.
    const std::vector<std::string> table = {
        "demo: table config: 5 cards, tween 0.6 s",
        "demo: shop sheet ShopActivity.xlsx/ActiveShop: 2 offers; first \"Knight's Bundle\": 3 x "
        "Ember Knight, paid in gold, until 2027/1/31 23:59:59",
        "demo: music theme.wav (1.20 s) fades in over 0.5 s at volume 0.6, looping",
        "demo: played deal.wav (0.20 s) as an effect, once a card",
        "demo: dealt 5 cards from a 128x176 picture, fanned over 36 degrees: the deal sequence "
        "is done",
        "demo: turn timer: 2 s to play a card (Space or Enter)",
        "demo: shop offer \"Knight's Bundle\" shown: turn timer paused with 1.0 s left",
        "demo: shop offer closed: turn timer resumed",
        "demo: playing card 2: no key came in 2 s",
        "demo: card 2 moved to (0.00, 1.80)",
        "demo: music fades out over 1 s",
        "demo: table done",
        "network done after"};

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
    EXPECT_TRUE(BarsStopAtTheirMaximum(first.out));
    EXPECT_TRUE(AppearInOrder(first.out, table));
    // Where no sound card answers, the sound library's probing is summed up in one log line.
    EXPECT_EQ(first.out.find("ALSA lib"), std::string::npos) << Excerpt(first.out);

    auto second = RunDemo(dir);
    ASSERT_EQ(second.status, 0) << Excerpt(second.out);
    std::vector<std::string> current = {"demo: boot hot-fix ran", "This is the latest version."};
    current.insert(current.end(), game.begin(), game.end());
    EXPECT_TRUE(AppearInOrder(second.out, current));
    EXPECT_TRUE(AppearInOrder(second.out, table));
    for (const char* absent : {"Unpacking the game files", "first time in game",
                               "An update is ready", "Downloading the update"})
        EXPECT_EQ(second.out.find(absent), std::string::npos) << absent << " in:\n"
                                                              << Excerpt(second.out);
}

// Installed with cmake --install, and built outside the sources: run from a folder that
// has nothing to do with either, the program finds the demo game and its resources.
TEST(DemoCommand, RunsInstalledAndFromABuildOutsideTheSources) {
    TempDir dir;
    auto install =
        RunInShell(dir.path(), Quoted(VELMOR_CMAKE) + " --install " + Quoted(VELMOR_BINARY_DIR) +
                                   " --prefix " + Quoted(dir / "prefix"));
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    // A build folder elsewhere: the program alone, far from the source tree.
    fs::create_directories(dir / "build");
    std::error_code linkError;
    fs::create_hard_link(VELMOR_PROGRAM, dir / "build" / "velmor", linkError);
    if (linkError)
        fs::copy_file(VELMOR_PROGRAM, dir / "build" / "velmor");
    fs::create_directories(dir / "elsewhere");

    const fs::path source = VELMOR_SOURCE_DIR;
    const struct {
        fs::path program, content, resources;
    } cases[] = {
        {dir / "prefix/bin/velmor", dir / "prefix/share/velmor/demo",
         dir / "prefix/share/velmor/resources"},
        {dir / "build/velmor", source / "content/demo", source / "resources"},
    };
    for (const auto& c : cases) {
        auto run =
            RunDemo(dir / "elsewhere",
                    dir / ("data-" + c.program.parent_path().filename().string()), c.program);
        EXPECT_EQ(run.status, 0) << c.program << "\n" << Excerpt(run.out);
        EXPECT_TRUE(AppearInOrder(run.out, {"demo content: " + c.content.string(),
                                            "shell resources: " + c.resources.string(),
                                            "demo: content 1.0.1 (installed 1.0.0)"}))
            << c.program;
    }
}

TEST(DemoCommand, MissingContentNamesTheOptionThatGivesIt) {
    TempDir dir;
    auto run = RunInShell(dir.path(), Quoted(VELMOR_PROGRAM) + " demo --content nowhere");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no demo content at nowhere"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--content DIR"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace velmor::test
