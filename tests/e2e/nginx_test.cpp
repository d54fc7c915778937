// The shell against nginx: a server folder written by `velmor pack`, laid out and
// served as docs/serving.md shows (the release's content files in a folder of their
// own, cached for a year; the records and the manifest never cached), brings an
// installed 1.0.0 up to 1.0.1 on the first boot and is current on the second.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include <httplib.h>

#include "e2e/nginx_server.h"
#include "e2e/velmor_program.h"
#include "platform/settings/settings_store.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// The parent folders come first, as an ofstream makes none. The stream closes within the
// statement, so the commands run afterwards see the whole text.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The fixed seed gives the same bytes in every run, so a failure can be repeated. The low 8 bits
// of each draw cover all byte values, including zero and newlines.
std::string RandomBytes(size_t count) {
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

std::string SlashPath(std::string manifestPath) {
    std::replace(manifestPath.begin(), manifestPath.end(), '#', '/');
    return manifestPath;
}

// Sets up two releases: a package that holds 1.0.0 and a server folder that offers 1.0.1. Booting
// the package against nginx therefore has something to update, and a further boot on the same data
// folder has nothing.
class NginxBoot : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteInstalledSources();
        WriteUpdateSources();
        // The update first: the installed package's pack finds the pass phrase it wrote.
        Pack("update", "1.0.1", dir / "unused-package", server);
        // Of each pack only one half is used: the server folder of the update and the package of
        // the installed release.
        Pack("installed", "1.0.0", package, dir / "installed-server");
        // One folder per release under res/, as the version answer says.
        fs::rename(server / "res", dir / "released");
        // A folder cannot be moved into itself, so res steps aside to "released" first. It is then
        // made anew and empty, because rename does not create the parent of its target.
        fs::create_directories(server / "res");
        fs::rename(dir / "released", release);
        // The server starts only now, when the folder has its final layout. A start error becomes
        // a test failure with nginx's own output.
        try {
            nginx = std::make_unique<NginxServer>(dir / "nginx", server, port);
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    void WriteInstalledSources() {
        // This text differs from what the update logs, so the log shows which of the two scripts
        // ran.
        WriteText(dir / "installed/scripts/Main.lua", R"(
Log.Info("game: installed content " .. version)
SettingsStore.SetInt("showLoad", 2)
function update() Application.Quit() end
)");
        // The update has no such module, so its absence after the boot shows that old scripts do
        // not linger.
        WriteText(dir / "installed/scripts/Game/Old.lua", "return 'only in the installed content'");
    }

    void WriteUpdateSources() {
        // One log line gathers a value from each part of the update: the module Configs.Cards, the
        // global that hotfix.lua sets and the text of luahotfix.txt. The game quits on its tenth
        // frame, which shows that update keeps being called.
        WriteText(dir / "update/scripts/Main.lua", R"(
local Cards = require("Configs.Cards")
Log.Info("game: content " .. version .. ", " .. Cards.count .. " cards, boot hot-fix "
    .. tostring(BOOT_HOTFIX) .. ", lua hot-fix " .. luaHotfix)
SettingsStore.SetInt("showLoad", 2)
local frames = 0
function update()
    frames = frames + 1
    if frames == 10 then
        Log.Info("game: quits after " .. frames .. " frames")
        Application.Quit()
    end
end
)");
        WriteText(dir / "update/scripts/Configs/Cards.lua", "return { count = 3 }");
        // Main.lua reads this global, so the hot fix has to run before the main script for its
        // line to say "ran".
        WriteText(dir / "update/hotfix.lua", "BOOT_HOTFIX = 'ran'");
        WriteText(dir / "update/luahotfix.txt", "served by nginx");
        // 307200 bytes, enough to make the download more than a few short text files.
        WriteText(dir / "update/assets/AssetBundles/cards.ab", RandomBytes(300 * 1024));
        WriteText(dir / "update/assets/notes/welcome.txt", "arrived with 1.0.1\n");
        WriteText(dir / "update/server.json", R"({"ResourceUrl": ")" + base + R"(/res/1.0.1"})");
    }

    // Both packs share one --config-out folder, and Boot takes its script.pass from there; with
    // separate folders the two releases could end up with different pass phrases.
    void Pack(const std::string& source, const std::string& version, const fs::path& packageOut,
              const fs::path& serverOut) {
        auto packed =
            RunVelmor(dir.path(), "pack --src " + Quoted(dir / source) + " --version " + version +
                                      " --base-url " + base + " --package-out " +
                                      Quoted(packageOut) + " --server-out " + Quoted(serverOut) +
                                      " --config-out " + Quoted(dir / "config"));
        ASSERT_EQ(packed.status, 0) << packed.err;
    }

    // A whole `velmor run` on the virtual clock, confirming every prompt; the
    // frame limit only stops a boot that never reaches the game.
    Outcome Boot() {
        // Package and data folder are the same on every call, so a second call is a later boot of
        // the same installation. The timeout bounds real time, the frame limit virtual time.
        return RunInShell(dir.path(), "timeout 60 " + Quoted(VELMOR_PROGRAM) + " run --package " +
                                          Quoted(package) + " --data " + Quoted(data) +
                                          " --pass-file " + Quoted(dir / "config" / "script.pass") +
                                          " --resources " +
                                          Quoted(fs::path(VELMOR_SOURCE_DIR) / "resources") +
                                          " --fast --yes --frames 2000000");
    }

    // The log lines from index first on. With 7 lines and first 5 these are the last two; the min
    // makes a start beyond the end give an empty list instead of an invalid range.
    std::vector<std::string> RequestsSince(size_t first) const {
        auto all = nginx->Requests();
        return {all.begin() + static_cast<long>(std::min(first, all.size())), all.end()};
    }

    // The order of the members counts: each initializer uses those above it. As the last member,
    // nginx is destroyed first, so it stops before its folders are removed.
    TempDir dir;
    int port = UnusedLoopbackPort();
    std::string base = "http://127.0.0.1:" + std::to_string(port);
    fs::path package = dir / "package";
    fs::path server = dir / "server";
    fs::path release = server / "res" / "1.0.1";
    fs::path data = dir / "data";
    std::unique_ptr<NginxServer> nginx;
};

TEST_F(NginxBoot, UpdatesTheInstalledContentThenStartsAtOnce) {
    auto first = Boot();
    ASSERT_EQ(first.status, 0) << Excerpt(first.out + first.err);
    // The texts must come in this order: the installed content is unpacked, the hot fix answered,
    // the download done and the records written before the new game starts.
    EXPECT_TRUE(
        AppearInOrder(first.err, {"first time in game, copy assets", "extract finished cost",
                                  "I got scharp hotfix", "need update !", "need download size is ",
                                  "all file loaded.", "version and manifest been updated",
                                  "game: content 1.0.1, 3 cards, boot hot-fix ran, "
                                  "lua hot-fix served by nginx",
                                  "game: quits after 10 frames"}));
    // The old main script must not have run at all, not even before the update.
    EXPECT_EQ(first.err.find("game: installed content"), std::string::npos);

    // Every request reached nginx and was answered; each file was fetched once.
    auto manifest = nlohmann::json::parse(ReadFile(server / "manifest" / "manifest"));
    // These are beginnings of log lines, so the byte count may be left off here. The files below
    // include theirs: a path a#b.bin of 20 bytes gives "GET /res/1.0.1/a/b.bin HTTP/1.1 200 20".
    std::vector<std::string> expected = {"PUT /hotfix HTTP/1.1 200", "PUT /version HTTP/1.1 200",
                                         "GET /manifest/manifest HTTP/1.1 200"};
    for (const auto& entry : manifest["assetsList"])
        expected.push_back("GET /res/1.0.1/" + SlashPath(entry["path"]) + " HTTP/1.1 200 " +
                           std::to_string(entry["size"].get<int64_t>()));
    auto served = nginx->Requests();
    // Equal totals together with one match for each expected line rule out repeated and extra
    // requests. The order is left open.
    EXPECT_EQ(served.size(), expected.size()) << ::testing::PrintToString(served);
    for (const auto& request : expected)
        EXPECT_EQ(std::count_if(served.begin(), served.end(),
                                [&](const std::string& line) { return line.starts_with(request); }),
                  1)
            << request << " in " << ::testing::PrintToString(served);

    // The data folder holds the update, byte for byte, and its records.
    EXPECT_EQ(ReadFile(data / "manifest"), ReadFile(server / "manifest" / "manifest"));
    // Compares against the release folder that nginx serves, since the files were moved there
    // after packing.
    for (const auto& entry : manifest["assetsList"]) {
        std::string path = SlashPath(entry["path"]);
        EXPECT_EQ(ReadFile(data / path), ReadFile(release / path)) << path;
    }
    auto version = nlohmann::json::parse(ReadFile(data / "version"));
    EXPECT_EQ(version["version"], "1.0.1");
    EXPECT_EQ(version["versionUrl"], base + "/version");
    // Neither the script of the old release nor the archive may remain in the data folder after
    // the update.
    EXPECT_FALSE(fs::exists(data / "LuaPath" / "Game" / "Old.lua.txt"));
    EXPECT_FALSE(fs::exists(data / "LuaPath.zip"));
    {
        // Opened only after the first run has ended, and closed again before the second one uses
        // the same file.
        auto& settings = SettingsStore::Open(data / SettingsStore::kFileName);
        EXPECT_EQ(settings.GetInt("10000_1.0.0", 0), 1);
        SettingsStore::Close();
    }

    auto second = Boot();
    ASSERT_EQ(second.status, 0) << Excerpt(second.out + second.err);
    EXPECT_TRUE(AppearInOrder(second.err, {"I got scharp hotfix", "This is the latest version.",
                                           "game: content 1.0.1", "game: quits after 10 frames"}));
    // A current installation must neither unpack the package again nor find an update.
    for (const char* absent : {"first time in game, copy assets", "need update !"})
        EXPECT_EQ(second.err.find(absent), std::string::npos) << absent;
    // Builds a whole log line, byte count included: a hotfix record of 90 bytes gives "PUT /hotfix
    // HTTP/1.1 200 90".
    auto record = [&](const std::string& name) {
        return "PUT /" + name + " HTTP/1.1 200 " + std::to_string(fs::file_size(server / name));
    };
    // Skips the first boot's requests by their number, which was checked above. The later boot
    // asks for these two records, in this order, and for neither the manifest nor any content
    // file.
    EXPECT_EQ(RequestsSince(expected.size()),
              (std::vector<std::string>{record("hotfix"), record("version")}));

    // A graceful stop lets nginx remove its pid file; a killed one would leave it behind. The
    // destructor then finds nothing left to stop.
    nginx->Stop();
    EXPECT_FALSE(fs::exists(nginx->pidFile()));
}

// What a cache between the shell and nginx may keep: nothing of what says what is current,
// and each release's files for a year.
TEST_F(NginxBoot, TheRecordsAndTheManifestAreNeverCachedAndTheFilesForAYear) {
    httplib::Client client("127.0.0.1", port);
    auto manifest = nlohmann::json::parse(ReadFile(server / "manifest" / "manifest"));
    // The first asset stands for all content files; its path needs slashes to serve as an address
    // and as a file name.
    std::string file = SlashPath(manifest["assetsList"][0]["path"]);
    // The version record is asked for with both methods, and the answer must be the same file with
    // the same header. 31536000 seconds are 365 days of 86400.
    const struct {
        const char* method;
        std::string path;
        fs::path body;
        const char* cacheControl;
    } cases[] = {
        {"PUT", "/version", server / "version", "no-store"},
        {"PUT", "/hotfix", server / "hotfix", "no-store"},
        {"GET", "/version", server / "version", "no-store"},
        {"GET", "/manifest/manifest", server / "manifest" / "manifest", "no-store"},
        {"GET", "/res/1.0.1/" + file, release / file, "public, max-age=31536000, immutable"},
    };
    for (const auto& c : cases) {
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        auto answer = c.method == std::string("PUT")
                          ? client.Put(c.path, R"({"PlatformId":"10000"})", "application/json")
                          : client.Get(c.path);
        // The result is empty when no answer came, so this must stop the test before the result is
        // dereferenced.
        ASSERT_TRUE(answer) << c.method << " " << c.path;
        EXPECT_EQ(answer->status, 200) << c.method << " " << c.path;
        EXPECT_EQ(answer->get_header_value("Cache-Control"), c.cacheControl)
            << c.method << " " << c.path;
        EXPECT_EQ(answer->body, ReadFile(c.body)) << c.method << " " << c.path;
    }
}

// docs/serving.md shows the whole production configuration; it must be the one tested
// here, but for what names the machine (user, files, address) and the test's own lines.
TEST(NginxConfiguration, TheDocumentedConfigurationIsTheTestedOne) {
    std::string docs = ReadFile(fs::path(VELMOR_SOURCE_DIR) / "docs" / "serving.md");
    std::string tested = ReadFile(fs::path(VELMOR_SOURCE_DIR) / "tests" / "e2e" / "nginx.conf.in");
    // Reduces a configuration to its directives, so comments, indentation and blank lines may
    // differ. "    listen 80;  # any" becomes "listen 80;". A line of spaces alone is erased
    // whole, as find_first_not_of gives npos, and is then dropped.
    auto directives = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            line = line.substr(0, line.find('#'));
            line.erase(0, line.find_first_not_of(' '));
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty())
                lines.push_back(line);
        }
        return lines;
    };
    size_t start = docs.find("```nginx\n");
    ASSERT_NE(start, std::string::npos);
    start += std::string("```nginx\n").size();
    // The block runs from behind the opening fence to the next fence.
    auto documented = directives(docs.substr(start, docs.find("```", start) - start));
    // The space at the end of each word keeps a longer directive name with the same beginning from
    // being left out of the comparison.
    const std::vector<std::string> ofTheMachine = {"user ",       "pid ",    "error_log ",
                                                   "access_log ", "listen ", "root "};
    std::vector<std::string> shared;
    for (const auto& line : documented)
        if (std::none_of(ofTheMachine.begin(), ofTheMachine.end(),
                         [&](const std::string& word) { return line.starts_with(word); }))
            shared.push_back(line);
    // Guards against a pass with nothing compared, as when the block is cut short or nearly all of
    // it is filtered out.
    EXPECT_GT(shared.size(), size_t(20));
    // Each documented line is a whole line of the tested file, in the same order.
    auto lines = directives(tested);
    auto at = lines.begin();
    for (const auto& line : shared) {
        // Searching from behind the last match enforces the order and steps over lines that only
        // the tested file has. With a, c documented and a, b, c tested, both are found. After a
        // miss the position stays, so the remaining lines are still checked.
        auto found = std::find(at, lines.end(), line);
        EXPECT_NE(found, lines.end()) << line;
        if (found != lines.end())
            at = found + 1;
    }
}

}  // namespace
}  // namespace velmor::test
