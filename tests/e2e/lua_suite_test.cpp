// The Lua test suite (tests/lua) as a user's game runs: packed by the content tool, published
// by the development publisher and run by `velmor run` on the virtual clock. Its main script
// logs one line per case and quits with status 1 when any failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "content/content_packer.h"
#include "e2e/velmor_program.h"
#include "publisher/dev_publisher.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSuite = fs::path(VELMOR_SOURCE_DIR) / "tests" / "lua";

PackOptions Pack(const TempDir& dir) {
    PackOptions pack;
    pack.sourceDir = kSuite;
    pack.packageOut = dir / "package";
    pack.serverOut = dir / "server";
    pack.passFile = dir / "pass.txt";
    return pack;
}

TEST(LuaSuite, EveryCasePassesInTheRealShell) {
    TempDir dir;
    std::ofstream(dir / "pass.txt") << std::string(63, 'p') << "\n";
    fs::permissions(dir / "pass.txt", fs::perms::owner_read | fs::perms::owner_write);
    // The server folder first, so the publisher can start and the package name its address.
    PackContent(Pack(dir));
    PublisherOptions serving;
    serving.root = dir / "server";
    DevPublisher publisher(serving);
    publisher.Start();
    PackOptions installed = Pack(dir);
    installed.baseUrl = publisher.baseUrl();
    PackContent(installed);

    // Frames on the virtual clock cost next to nothing while the boot waits for the
    // publisher, so the limit is a guard against a hang, not a time.
    auto outcome =
        RunVelmor(dir.path(), "run --package " + Quoted(dir / "package") + " --data " +
                                  Quoted(dir / "data") + " --pass-file " +
                                  Quoted(dir / "pass.txt") + " --fast --yes --frames 2000000");
    std::istringstream log(outcome.err);
    std::string line;
    int passed = 0;
    bool summary = false;
    while (std::getline(log, line)) {
        if (line.find("lua-suite: FAIL ") != std::string::npos)
            ADD_FAILURE() << line.substr(line.find("lua-suite: FAIL "));
        passed += line.find("lua-suite: PASS ") != std::string::npos;
        summary = summary || std::regex_search(line, std::regex(R"(lua-suite: \d+ passed)"));
    }
    EXPECT_TRUE(summary) << "the suite did not finish:\n" << Excerpt(outcome.err);
    EXPECT_GT(passed, 0);
    EXPECT_EQ(outcome.status, 0) << Excerpt(outcome.err);
    for (const auto& file : fs::directory_iterator(kSuite / "scripts" / "cases"))
        EXPECT_NE(outcome.err.find("lua-suite: file cases." + file.path().stem().string()),
                  std::string::npos)
            << file.path().filename() << " did not run";
}

}  // namespace
}  // namespace velmor::test
