// The commands that run until they are stopped end on SIGINT and SIGTERM with the
// status a shell gives a program that the signal ended: 130 and 143.
#include <signal.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/velmor_program.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

TEST(Interrupt, RunServeAndDemoEndWithTheSignalsStatus) {
    TempDir dir;
    // A game whose publisher is not there: the shell waits on its error page for good.
    fs::create_directories(dir / "src/scripts");
    std::ofstream(dir / "src/scripts/Main.lua") << "x = 1\n";
    auto pack = RunVelmor(dir.path(),
                          "pack --src src --package-out out/package --server-out "
                          "out/server --base-url http://127.0.0.1:" +
                              std::to_string(UnusedLoopbackPort()));
    ASSERT_EQ(pack.status, 0) << pack.err;

    const struct {
        std::vector<std::string> arguments;
        const char* running;  // shown once the command is running
    } commands[] = {
        {{"run", "--config", "out/dev-config/velmor.json", "--data", "data", "--fast"},
         "check hot fix error"},
        {{"serve", "out/server", "--port", "0"}, "(Ctrl-C stops)"},
        {{"demo", "--fast", "--yes", "--data", "demo-data"}, "demo content:"},
    };
    const std::pair<int, int> signals[] = {{SIGINT, 130}, {SIGTERM, 143}};
    for (const auto& command : commands) {
        for (const auto& [signal, status] : signals) {
            VelmorChild child(dir.path(), command.arguments);
            ASSERT_TRUE(child.WaitForOutput(command.running)) << command.arguments[0] << ":\n"
                                                              << Excerpt(child.output());
            child.Signal(signal);
            EXPECT_EQ(child.Wait(), status)
                << command.arguments[0] << " after signal " << signal << ":\n"
                << Excerpt(child.output());
        }
    }
}

}  // namespace
}  // namespace velmor::test
