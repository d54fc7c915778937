// A game whose main script does not start: the player is told on the shared error page,
// whose one button quits, and the run ends with status 4, at once when nobody is there to
// answer (no terminal) or with --yes, on the button at a terminal.
#include <gtest/gtest.h>

#include <string>

#include "e2e/served_game.h"
#include "e2e/tmux_pane.h"
#include "e2e/velmor_program.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

constexpr const char* kFailed = "The game's script failed to start.";

TEST(GameScript, AMainScriptThatDoesNotStartEndsTheRunWithStatus4) {
    const struct {
        const char* cause;
        const char* script;
        const char* error;  // the first line of the error, or a part of it
    } cases[] = {
        {"a syntax error", "local cards = = 3\n", "Main:1: unexpected symbol near '='"},
        {"an error raised at the top", "error('the deck is missing')\n",
         "Main:1: the deck is missing"},
        {"a hook that is not a function", "update = 5\n", "update"},
        {"awake raising", "function awake() error('no cards') end\n", "Main:1: no cards"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ServedGame game(dir.path(), c.script);
        auto run = RunInShell(dir.path(), "timeout 60 " + Quoted(VELMOR_PROGRAM) + " " +
                                              game.RunArguments() + " --fast --frames 1000000");
        EXPECT_EQ(run.status, 4) << c.cause << ":\n" << Excerpt(run.err);
        EXPECT_TRUE(AppearInOrder(run.out, {kFailed, c.error, "[ Quit ]"})) << c.cause;
        std::string lastLine = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
        EXPECT_TRUE(lastLine.starts_with("velmor: the game's script failed to start: "))
            << c.cause << ": " << lastLine;
        EXPECT_NE(lastLine.find(c.error), std::string::npos) << c.cause << ": " << lastLine;
    }
}

TEST(GameScript, AtATerminalTheErrorPageWaitsForItsButtonUnlessToldYes) {
    for (bool yes : {false, true}) {
        TempDir dir;
        ServedGame game(dir.path(), "local cards = = 3\n");
        TmuxPane pane(dir.path(), Quoted(VELMOR_PROGRAM) + " " + game.RunArguments() + " --fast" +
                                      (yes ? " --yes" : ""));
        if (!yes) {
            ASSERT_TRUE(pane.WaitFor("[ Quit ]")) << pane.Capture();
            EXPECT_TRUE(AppearInOrder(pane.Capture(), {kFailed, "Main:1: unexpected symbol"}))
                << pane.Capture();
            pane.SendKeys("Enter");
        }
        EXPECT_EQ(pane.WaitForExit(), 4) << "yes " << yes << ":\n" << pane.Capture();
        EXPECT_TRUE(
            AppearInOrder(pane.Capture(), {kFailed, "velmor: the game's script failed to start: "}))
            << pane.Capture();
    }
}

}  // namespace
}  // namespace velmor::test
