// A download into a file system that is full: the shell runs as a child process in a
// user and mount namespace of its own, where a small tmpfs holds the folder the update
// writes to, against the test's loopback server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/update_fixture.h"
#include "e2e/velmor_program.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

bool CanMountInANamespace() {
    return std::system("unshare -rm sh -c 'mount -t tmpfs none /mnt' >/dev/null 2>&1") == 0;
}

TEST_F(UpdateTest, AFullDiskSaysHowMuchIsNeededAndAYesRunGivesUp) {
    if (!CanMountInANamespace())
        GTEST_SKIP() << "no user and mount namespaces to make a small file system in";
    InstallContent({});
    AddRemoteFile("AssetBundles#big.ab", std::string(64 << 10, 'b'));
    fs::create_directories(data / "AssetBundles");
    std::string run = Quoted(VELMOR_PROGRAM) + " run --package " + Quoted(package) + " --data " +
                      Quoted(data) + " --pass-file " + Quoted(dir / "pass.txt") + " --resources " +
                      Quoted(options.resources) + " --fast --yes --frames 200000";
    std::string mount = "mount -t tmpfs -o size=16k none " + Quoted(data / "AssetBundles");
    // The data folder itself has room: only the write finds the disk full.
    auto outcome =
        RunInShell(dir.path(), "unshare -rm sh -c \"" + mount + " && exec " + run + "\"");

    const std::string noSpace =
        "The update needs 64KB, but only 16KB is free on this device. Free some space, then "
        "confirm.";
    EXPECT_EQ(outcome.status, 3) << Excerpt(outcome.err);
    EXPECT_TRUE(
        AppearInOrder(outcome.out, {"An update is ready", "Downloading the update", noSpace}));
    EXPECT_EQ(outcome.out.find("The download failed"), std::string::npos);
    EXPECT_NE(outcome.err.find("No space left on device"), std::string::npos);
    EXPECT_TRUE(outcome.err.ends_with(
        "velmor: gave up after 5 automatic confirmations in a row of: " + noSpace + "\n"))
        << Excerpt(outcome.err);
    // Confirm tries again only once the rest fits: the file was asked for once.
    EXPECT_EQ(FileRequests("AssetBundles/big.ab"), 1u);
}

}  // namespace
}  // namespace velmor::test
