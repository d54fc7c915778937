// The development flow as the docs give it: `velmor pack` with its defaults, `velmor
// serve` on any port, and the `velmor run` line that it prints reach the game's main
// script, on the first boot and on a later one against a publisher on another port.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/velmor_program.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Parent folders are made first because an ofstream does not create them. The temporary stream
// closes at the end of its statement, so the file is complete on disk when this returns.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class DevelopmentFlow : public ::testing::Test {
  protected:
    // The pack gets no --base-url, so its records hold the "{base}" placeholder that a later run
    // has to fill. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        // The script quits in its first update, so a run that reaches the game ends by itself long
        // before the frame limit.
        WriteText(dir / "src/scripts/Main.lua",
                  "Log.Info('game: content ' .. version .. ', installed ' .. originalVersion)\n"
                  "SettingsStore.SetInt('showLoad', 2)\n"
                  "function update() Application.Quit() end\n");
        WriteText(dir / "src/assets/notes/welcome.txt", "hello\n");
        auto pack = RunVelmor(dir.path(),
                              "pack --src src --package-out out/package "
                              "--server-out out/server");
        ASSERT_EQ(pack.status, 0) << pack.err;
    }

    // The line that `velmor serve` prints after "run the game with: ".
    static std::string PrintedRunLine(const std::string& output) {
        const std::string lead = "run the game with: ";
        // Gives "" when the lead is absent. With no newline after it, find gives npos and substr
        // takes all the rest.
        size_t start = output.find(lead);
        if (start == std::string::npos)
            return "";
        start += lead.size();
        return output.substr(start, output.find('\n', start) - start);
    }

    // The command line as a user types it, with this build's program for "velmor".
    Outcome Run(const std::string& commandLine, const std::string& extra = "") {
        // An EXPECT, since the ASSERT macros work only in functions that return void.
        EXPECT_TRUE(commandLine.starts_with("velmor run ")) << commandLine;
        // The typed word "velmor" is cut off and the quoted program path put in its place, so
        // "velmor run --data data" keeps " run --data data". XDG_STATE_HOME keeps state inside the
        // temporary folder, and timeout ends a run that hangs.
        return RunInShell(dir.path(), "XDG_STATE_HOME=" + Quoted(dir / "state") + " timeout 60 " +
                                          Quoted(VELMOR_PROGRAM) +
                                          commandLine.substr(std::string("velmor").size()) +
                                          " --fast --yes --frames 1000000" + extra);
    }

    TempDir dir;
};

TEST_F(DevelopmentFlow, PackServeAndThePrintedRunLineReachTheGameOnAnyPort) {
    // The order of the rows matters: both boots use the same temporary folder, so the second finds
    // what the first one left.
    const struct {
        const char* boot;
        std::vector<std::string> pipeline;
    } boots[] = {
        {"first boot",
         {"first time in game", "need update !",
          "game: content 1.0.0, installed "
          "1.0.0.-1"}},
        {"later boot on another port", {"This is the latest version.", "game: content 1.0.0"}},
    };
    for (const auto& boot : boots) {
        // Each pass starts its own server and ends it with the scope, so the second boot cannot
        // lean on the address of the first.
        VelmorChild serve(dir.path(), {"serve", "out/server", "--port", "0"});
        ASSERT_TRUE(serve.WaitForOutput("velmor.json --publisher http://127.0.0.1:"))
            << serve.output();
        std::string line = PrintedRunLine(serve.output());
        EXPECT_TRUE(line.starts_with("velmor run --config out/dev-config/velmor.json --publisher "))
            << line;
        auto run = Run(line);
        EXPECT_EQ(run.status, 0) << boot.boot << ":\n" << Excerpt(run.err);
        EXPECT_TRUE(AppearInOrder(run.err, boot.pipeline)) << boot.boot;
        EXPECT_EQ(run.err.find("Malformed"), std::string::npos) << boot.boot;
    }
}

TEST_F(DevelopmentFlow, RecordsThatNameTheirServersByThePlaceholderNeedAPublisher) {
    const std::string package =
        "velmor run --package out/package --pass-file "
        "out/dev-config/script.pass --data data";
    const struct {
        std::string commandLine;
        std::vector<std::string> named;
    } cases[] = {
        {package, {"out/package/version", "{base}", "--publisher", "--base-url"}},
        {package + " --publisher 127.0.0.1:8080", {"publisher \"127.0.0.1:8080\"", "http://"}},
        {package + " --publisher http://", {"publisher \"http://\""}},
    };
    // The cases share one data folder, so each must also leave it without a version record for the
    // next to start from the same state.
    for (const auto& c : cases) {
        auto run = Run(c.commandLine);
        EXPECT_EQ(run.status, 2) << c.commandLine << ":\n" << Excerpt(run.err);
        EXPECT_TRUE(AppearInOrder(run.err, c.named)) << c.commandLine;
        // Exactly one newline means that the error is a single line with no log output around it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(fs::exists(dir / "data" / "version")) << c.commandLine;
    }
}

}  // namespace
}  // namespace velmor::test
