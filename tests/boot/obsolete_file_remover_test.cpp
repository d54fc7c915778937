#include "boot/obsolete_file_remover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

void Touch(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

TEST(ObsoleteFileRemover, RemovesInsideTheRootOnlyAndGoesOnAfterAFailure) {
    test::TempDir dir;
    auto root = dir / "root";
    Touch(root / "ui" / "login" / "old.ab");
    Touch(root / "kept.ab");
    Touch(root / "busy" / "inner.ab");
    Touch(dir / "outside.ab");
    std::filesystem::create_directory_symlink(dir.path(), root / "linked");
    std::vector<std::string> lines;
    Log::SetSink([&](LogType, std::string_view line) { lines.emplace_back(line); });

    auto remover = std::make_unique<ObsoleteFileRemover>(
        root, std::vector<ManifestConfig>{{"busy", 0, ""},
                                          {"..#outside.ab", 0, ""},
                                          {"linked#outside.ab", 0, ""},
                                          {"never#there.ab", 0, ""},
                                          {"ui#login#old.ab", 0, ""}});
    remover.reset();
    Log::SetSink({});

    EXPECT_FALSE(std::filesystem::exists(root / "ui" / "login" / "old.ab"));
    EXPECT_TRUE(std::filesystem::exists(root / "ui" / "login"));
    EXPECT_TRUE(std::filesystem::exists(root / "kept.ab"));
    EXPECT_TRUE(std::filesystem::exists(root / "busy" / "inner.ab"));
    EXPECT_TRUE(std::filesystem::exists(dir / "outside.ab"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("cannot remove obsolete file " + (root / "busy").string(), 0), 0u);
    EXPECT_EQ(lines[1],
              "obsolete file ..#outside.ab not removed: its path leaves the storage root");
    EXPECT_EQ(lines[2],
              "obsolete file linked#outside.ab not removed: its path leaves the storage root");
    EXPECT_EQ(lines[3], "removed obsolete file " + (root / "ui/login/old.ab").string());
}

TEST(ObsoleteFileRemover, NeverRemovesTheShellsOwnFiles) {
    test::TempDir dir;
    auto root = dir / "root";
    const char* own[] = {"version",     "manifest",        "donwload_cache.txt",
                         "settings.db", "settings.db-wal", "settings.db-shm",
                         "velmor.log",  "gameLog.log",     ".a.velmor-tmp-a1B2c3"};
    std::vector<ManifestConfig> entries;
    for (const char* name : own) {
        Touch(root / name);
        entries.push_back({name, 0, ""});
    }
    Touch(root / "LuaPath" / "version");
    entries.push_back({"LuaPath#version", 0, ""});
    std::vector<std::string> lines;
    Log::SetSink([&](LogType, std::string_view line) { lines.emplace_back(line); });
    std::make_unique<ObsoleteFileRemover>(root, entries).reset();
    Log::SetSink({});
    for (const char* name : own)
        EXPECT_TRUE(std::filesystem::exists(root / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(root / "LuaPath" / "version"));
    ASSERT_EQ(lines.size(), std::size(own) + 1);
    EXPECT_EQ(lines[3],
              "obsolete file settings.db not removed: it is one of the shell's own files");
}

TEST(ObsoleteFileRemover, TheRecordLeavesWhatTheSavedManifestStillNamesAndGoesWithTheRemoval) {
    test::TempDir dir;
    auto root = dir / "root";
    Touch(root / "ui" / "old.ab");
    Touch(root / "ui" / "kept.ab");
    EXPECT_EQ(ObsoleteFileRemover::RecordedRemovals(root, {}), std::nullopt);

    ObsoleteFileRemover::WriteRecord(root, {{"ui#old.ab", 1, "o"}, {"ui#kept.ab", 1, "k"}});
    // The manifest saved when the run ended still names one: the kill came before its save.
    auto removals = ObsoleteFileRemover::RecordedRemovals(root, {{"ui/kept.ab", 1, "k"}});
    ASSERT_TRUE(removals.has_value());
    ASSERT_EQ(removals->size(), 1u);
    EXPECT_EQ(removals->front().path, "ui#old.ab");

    std::make_unique<ObsoleteFileRemover>(root, *removals).reset();
    EXPECT_FALSE(std::filesystem::exists(root / "ui" / "old.ab"));
    EXPECT_TRUE(std::filesystem::exists(root / "ui" / "kept.ab"));
    EXPECT_EQ(ObsoleteFileRemover::RecordedRemovals(root, {}), std::nullopt);
}

}  // namespace
}  // namespace velmor
