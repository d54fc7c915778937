#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/shell.h"
#include "boot/patch_scene.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace velmor::test {

// One answer of the test's hot-fix or version server.
struct Answer {
    int status = 200;
    std::string body;
};

// A whole boot of the shell on the virtual clock: a package built by the test
// (enciphered scripts zipped into "LuaPath.zip"), a data folder, and a real
// loopback server answering the hot-fix and version queries.
class BootTest : public ::testing::Test {
  protected:
    using Scripts = std::map<std::string, std::string>;  // file name in the archive -> Lua source

    static constexpr const char* kPassPhrase =
        "Velmor-test-pass-phrase-of-sixty-three-printable-characters-42!";

    BootTest();
    ~BootTest() override;

    // A main script that reports what it sees into the settings store and ends
    // the patch screen's handshake.
    static std::string ReportingMain();
    // The package: "version" (the given version, platform 10000, this server),
    // "manifest", and "LuaPath.zip" of the scripts, enciphered.
    void WritePackage(const std::string& version, const Scripts& scripts);
    void WritePackage(const std::string& version) {
        WritePackage(version, {{"Main.lua.txt", ReportingMain()}});
    }
    void WriteArchive(const Scripts& scripts);
    std::string Encipher(const std::string& source) const;
    // Stores the content of an earlier boot: a persistent version record and scripts.
    void WriteStoredContent(const std::string& version, const Scripts& scripts);

    void AnswerHotfix(Answer answer);
    void AnswerVersion(Answer answer);
    static std::string HotfixBody(const std::string& csharpHotfix, const std::string& luaHotfix);

    // Builds the shell (no frame yet) and places the camera and the controller;
    // the pages seen start again.
    void Boot();
    void Frame();
    // Runs frames until done() holds; false when a generous deadline passed first.
    bool RunUntil(const std::function<bool()>& done);
    // Runs this many frames.
    void RunFrames(int count);
    bool RunUntilPage(int page) {
        return RunUntil([&] { return Page() == page; });
    }
    // Runs until this boot's final loading phase has ended.
    bool RunUntilGameStarted();
    // Whether this boot's final loading phase has ended.
    bool GameStarted() const;

    // The live boot controller, or null.
    PatchScene* Controller() const;
    int Page() const;
    void Confirm();
    int64_t Setting(const std::string& key, int64_t fallback = -1) const;
    std::string TextSetting(const std::string& key) const;
    bool Logged(const std::string& line) const;
    bool LoggedStartingWith(const std::string& start) const;
    // The latest logged line that starts so, or "".
    std::string LineStartingWith(const std::string& start) const;
    // The pages shown so far, each with the game time it was first seen at.
    const std::vector<std::pair<int, double>>& pages() const { return pages_; }
    size_t RequestsTo(const std::string& path) const;

    TempDir dir;
    std::filesystem::path package;
    std::filesystem::path data;
    LoopbackServer server;
    std::unique_ptr<Shell> shell;
    ShellOptions options;

  private:
    void Serve(const std::string& path, Answer& answer);

    mutable std::mutex mutex_;
    Answer hotfix_;
    Answer version_;
    std::vector<std::string> log_;
    std::vector<std::pair<int, double>> pages_;
    bool finalPhaseStarted_ = false;
};

}  // namespace velmor::test
