// `velmor demo` in a real terminal (a tmux pane), as a person sees it: the patch screen is
// a framed panel, the log goes to velmor.log in the data folder (shown above the panel only
// with --verbose), colours go with NO_COLOR, and the run ends by naming the log file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/tmux_pane.h"
#include "e2e/velmor_program.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrompt = "An update is ready. Confirm to download it.";

TEST(TerminalScreen, ThePatchScreenIsThePanelAndTheLogGoesToItsFile) {
    const struct {
        const char* name;
        const char* environment;
        const char* flags;
        bool logOnScreen;
        bool colour;
    } cases[] = {
        {"plain", "-u NO_COLOR", "", false, true},
        {"verbose", "-u NO_COLOR", " --verbose", true, true},
        {"NO_COLOR", "NO_COLOR=1", "", false, false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::path data = dir / "data";
        TmuxPane pane(dir.path(), "env " + std::string(c.environment) + " LANG=C.UTF-8 " +
                                      Quoted(VELMOR_PROGRAM) + " demo --fast --data " +
                                      Quoted(data) + c.flags);
        ASSERT_TRUE(pane.WaitFor("[ Confirm ]")) << c.name << ":\n" << pane.Capture();
        std::string screen = pane.Capture();
        EXPECT_TRUE(AppearInOrder(screen, {"╭", kPrompt, "Update size: ", "[ Confirm ]", "╰"}))
            << c.name;
        // The boot's last log lines: above the panel with --verbose, else only in the file.
        for (const char* logLine : {"remote manifest load success", "need download size is"})
            EXPECT_EQ(screen.find(logLine) < screen.find("╭"), c.logOnScreen)
                << c.name << ": " << logLine << " in:\n"
                << screen;
        std::string styled = pane.Capture(true);
        EXPECT_EQ(styled.find("\x1b[1m" + std::string(kPrompt)) != std::string::npos, c.colour)
            << c.name << ":\n"
            << styled;
        if (!c.colour) {
            EXPECT_EQ(styled.find('\x1b'), std::string::npos) << c.name << ":\n" << styled;
        }

        pane.SendKeys("Enter");
        EXPECT_EQ(pane.WaitForExit(), 0) << c.name << ":\n" << pane.Capture();
        EXPECT_NE(pane.Capture().find("log: " + (data / "velmor.log").string()), std::string::npos)
            << c.name << ":\n"
            << pane.Capture();
        EXPECT_TRUE(
            AppearInOrder(ReadFile(data / "velmor.log"),
                          {"first time in game", "need download size is", "all file loaded.",
                           "demo: content 1.0.1", "goodbye", "game server: stopped"}))
            << c.name;
    }
}

}  // namespace
}  // namespace velmor::test
