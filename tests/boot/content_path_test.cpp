/*
 * Checks which paths an update may write below the storage root. The shell's own files and paths
 * that end up outside the root are refused, each with its own reason, and symbolic links are
 * followed before deciding. The free function and the reusable checker must agree.
 */
#include "boot/content_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(ContentPath, UpdatesMayNotReachTheShellsOwnFilesNorLeaveTheRoot) {
    test::TempDir dir;
    const fs::path root = dir / "root";
    fs::create_directories(root / "LuaPath");
    // Leads back to the root, so "self/version" is the shell's version file under another name.
    fs::create_directory_symlink(root, root / "self");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", root / "out");
    // The target does not exist, yet the link must be refused, because writing through it would
    // create a file outside.
    fs::create_symlink(dir / "outside" / "file", root / "file-out");
    using R = ContentPathRefusal;
    // Names such as "version" are reserved only directly in the root and only as a whole, so
    // "LuaPath/version" and "version.txt" pass. Names of temporary files are refused in subfolders
    // too.
    struct Case {
        std::string path;
        ContentPathRefusal refusal;
    } cases[] = {
        {"version", R::ShellFile},
        {"manifest", R::ShellFile},
        {"donwload_cache.txt", R::ShellFile},
        {"obsolete_files.json", R::ShellFile},
        {"settings.db", R::ShellFile},
        {"settings.db-wal", R::ShellFile},
        {"settings.db-shm", R::ShellFile},
        {"velmor.log", R::ShellFile},
        {"gameLog.log", R::ShellFile},
        {"./settings.db", R::ShellFile},
        {"self/version", R::ShellFile},
        {"ui/.bg.ab.velmor-tmp-a1B2c3", R::ShellFile},
        {".manifest.velmor-tmp-a1B2c3", R::ShellFile},
        {"../version", R::OutsideRoot},
        {"/etc/passwd", R::OutsideRoot},
        {"LuaPath/Main.lua.txt", R::None},
        {"AssetBundles/ui.ab", R::None},
        {"LuaPath/version", R::None},
        {"AssetBundles/manifest", R::None},
        {"version.txt", R::None},
        {"settings.db.bak", R::None},
        {"ui/bg.ab", R::None},
        {"out/bg.ab", R::OutsideRoot},
        {"self/out/bg.ab", R::OutsideRoot},
        {"file-out", R::OutsideRoot},
    };
    // The checker of an update answers as the function does, also for a folder seen again.
    ContentPathChecker checker(root);
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : cases) {
            EXPECT_EQ(RefusedContentPath(root, c.path), c.refusal) << c.path;
            EXPECT_EQ(checker.Refused(c.path), c.refusal) << c.path << " (checker)";
        }
}

}  // namespace
}  // namespace velmor
