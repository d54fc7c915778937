// `velmor pack` as a new user meets it: a game packed once and served starts with its
// content files in place, each game keeps its own data folder, and a pack that fails
// leaves nothing behind.
#include <signal.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/velmor_program.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Every file and folder below root by its relative path, with its bytes; leaves out
// the outputs that RunInShell keeps there.
std::map<std::string, std::string> TreeOf(const fs::path& root) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string name = entry.path().filename().string();
        if (name != ".stdout" && name != ".stderr")
            tree[fs::relative(entry.path(), root).generic_string()] =
                entry.is_regular_file() ? ReadFile(entry.path()) : "(folder)";
    }
    return tree;
}

// A game that says who it is and what content it runs, then quits.
void WriteGame(const fs::path& src, const std::string& name) {
    WriteText(src / "scripts/Main.lua", "Log.Info('game " + name +
                                            ": content ' .. version .. ', installed ' .. "
                                            "originalVersion)\n"
                                            "SettingsStore.SetInt('showLoad', 2)\n"
                                            "function update() Application.Quit() end\n");
    WriteText(src / "assets/notes" / (name + ".txt"), "the notes of " + name + "\n");
    WriteText(src / "assets/AssetBundles/cards.ab", std::string(30, name[0]));
}

TEST(PackCommand, GamesPackedOnceAndServedStartWithTheirContentFilesEachInItsOwnFolder) {
    TempDir dir;
    fs::path state = dir / "state";
    // What an earlier shell kept in the old shared default folder stays as it is.
    WriteText(state / "velmor/version", R"({"version":"9.9.9"})");
    WriteText(state / "velmor/AssetBundles/old.ab", "old");
    auto shared = TreeOf(state / "velmor");

    for (const std::string game : {"alpha", "beta"}) {
        int port = UnusedLoopbackPort();
        WriteGame(dir / game / "src", game);
        auto pack = RunVelmor(dir / game,
                              "pack --src src --package-out out/package --server-out "
                              "out/server --app-id com.example." +
                                  game + " --base-url http://127.0.0.1:" + std::to_string(port));
        ASSERT_EQ(pack.status, 0) << pack.err;
        // velmor.json names its files relative to its own folder: the folders may move.
        fs::rename(dir / game / "out", dir / game / "moved");

        VelmorChild serve(dir / game, {"serve", "moved/server", "--port", std::to_string(port)});
        ASSERT_TRUE(serve.WaitForOutput("(Ctrl-C stops)")) << serve.output();
        auto run = RunInShell(dir / game, "XDG_STATE_HOME=" + Quoted(state) + " timeout 60 " +
                                              Quoted(VELMOR_PROGRAM) +
                                              " run --config moved/dev-config/velmor.json"
                                              " --fast --yes --frames 1000000");
        EXPECT_EQ(run.status, 0) << Excerpt(run.err);
        EXPECT_TRUE(
            AppearInOrder(run.err, {"first time in game", "need update !",
                                    "game " + game + ": content 1.0.0, installed 1.0.0.-1"}));

        fs::path data = state / ("com.example." + game);
        int files = 0;
        for (const auto& [path, bytes] : TreeOf(dir / game / "moved/server/res")) {
            if (bytes == "(folder)")
                continue;
            ++files;
            EXPECT_EQ(ReadFile(data / path), bytes) << game << ": " << path;
        }
        EXPECT_EQ(files, 3);
        auto version = nlohmann::json::parse(ReadFile(data / "version"));
        EXPECT_EQ(version["version"], "1.0.0");
        EXPECT_EQ(version["versionUrl"], "http://127.0.0.1:" + std::to_string(port) + "/version");
    }
    EXPECT_EQ(TreeOf(state / "velmor"), shared);
}

TEST(PackCommand, AFailingPackAddsNothingAndKeepsThePreviousOutput) {
    const struct {
        const char* cause;
        const char* file;  // written into the sources, or the server folder's place
        const char* text;
        const char* message;
    } cases[] = {
        {"an empty script", "src/scripts/Empty.lua", "", "Empty.lua is empty"},
        {"a dot in a folder name", "src/scripts/my.module/Bad.lua", "x = 1", "a dot"},
        {"no server folder can be made", "blocked", "a file", "blocked"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteText(dir / "src/scripts/Main.lua", "x = 1");
        WriteText(dir / "src/assets/a.txt", "a");
        const bool blocksTheServer = c.file == std::string("blocked");
        const std::string pack = "pack --src src --package-out out/package --server-out ";
        const std::string failing = pack + (blocksTheServer ? "blocked/server" : "out/server");

        WriteText(dir / c.file, c.text);
        auto before = TreeOf(dir.path());
        auto fresh = RunVelmor(dir.path(), failing);
        EXPECT_EQ(fresh.status, 2) << c.cause;
        EXPECT_NE(fresh.err.find(c.message), std::string::npos) << c.cause << ": " << fresh.err;
        EXPECT_EQ(TreeOf(dir.path()), before) << c.cause;

        // Over the output of a pack that worked, development configuration included.
        if (!blocksTheServer)
            fs::remove(dir / c.file);
        auto good = RunVelmor(dir.path(), pack + "out/server");
        ASSERT_EQ(good.status, 0) << good.err;
        if (!blocksTheServer)
            WriteText(dir / c.file, c.text);
        before = TreeOf(dir.path());
        EXPECT_EQ(RunVelmor(dir.path(), failing).status, 2) << c.cause;
        EXPECT_EQ(TreeOf(dir.path()), before) << c.cause;
    }
}

}  // namespace
}  // namespace velmor::test
