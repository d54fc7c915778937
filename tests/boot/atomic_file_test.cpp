/*
 * Checks that replacing a file swaps in the whole new content or, on failure, leaves the target
 * alone and throws FileWriteError. Counting the entries of the folder afterwards shows whether a
 * temporary file stayed behind. The last case goes through PatchScene and also checks its log
 * lines.
 */
#include "boot/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boot/patch_scene.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Counts direct children only; nested entries are left out.
size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST(AtomicFile, CreatesAndReplacesLeavingNoTemporaryFile) {
    test::TempDir dir;
    ReplaceFileAtomically(dir / "version", std::string_view("old"));
    ReplaceFileAtomically(dir / "version", std::string_view("a longer new text"));
    EXPECT_EQ(ReadFile(dir / "version"), "a longer new text");
    ReplaceFileAtomically(dir / "empty", std::string_view(""));
    EXPECT_EQ(ReadFile(dir / "empty"), "");
    ReplaceFileAtomically(dir / "later", std::string_view("flushed in a batch"),
                          Durability::Deferred);
    // Deferred leaves the flush to the caller, and this one call makes up for it.
    SyncFileSystem(dir.path());
    EXPECT_EQ(ReadFile(dir / "later"), "flushed in a batch");
    // Also proves that "empty" exists, since ReadFile gives "" for a missing file too.
    EXPECT_EQ(EntriesIn(dir.path()), 3u);
}

TEST(AtomicFile, FailureNamesTheFileAndLeavesTheTargetAsItWas) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "taken" / "child");
    try {
        ReplaceFileAtomically(dir / "taken", std::string_view("x"));
        FAIL() << "a folder at the target must not be replaced";
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "taken").string()), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken" / "child"));
    // Only "taken" itself: the failed attempt removed its temporary file.
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
    // A missing parent folder is not created but reported with the same exception.
    EXPECT_THROW(ReplaceFileAtomically(dir / "missing" / "file", std::string_view("x")),
                 FileWriteError);
}

TEST(AtomicFile, SaveStrToFileReplacesTheFileAndLogsItsPath) {
    test::TempDir dir;
    std::string path = (dir / "notes.txt").string();
    ReplaceFileAtomically(path, std::string_view("an old and longer text"));
    std::vector<std::string> lines;
    Log::SetSink([&](LogType, std::string_view line) { lines.emplace_back(line); });
    std::make_shared<PatchScene>()->SaveStrToFile(path, "new");
    // The sink refers to `lines`, so it is taken out before that vector goes away.
    Log::SetSink({});
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(lines, (std::vector<std::string>{path, "file create succeess !"}));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace velmor
