/*
 * Checks that copying a file over another replaces it as a whole or leaves it untouched. The tests
 * work on real files in temporary folders and look at the bytes, the mode, the folder's entries
 * and the errors. Where the order of flushes and the rename matters, a RecordedDurability made
 * before the copy records those events and can make one of them fail.
 */
#include "platform/base/copy_file.h"

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/read_whole_file.h"
#include "support/recorded_durability.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Sorted, because a directory iterator gives entries in no particular order and the tests compare
// whole lists.
std::vector<std::string> EntriesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Write(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // when Write returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Bytes that depend on their index, the same on each call: index 0 gives 0, and index 1 gives 7919
// >> 3 = 989, which is 221 as a byte.
std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919) >> 3);
    return bytes;
}

// A folder on another file system than the test's temporary folder, where the kernel copy
// cannot go; empty when there is none.
fs::path OtherFileSystemFolder(const fs::path& besides) {
    struct statfs here {
    }, there{};
    // Compares the types of the file systems, so two separate mounts of one type count as the same
    // and give an empty path. The caller then skips its case.
    if (::statfs(besides.c_str(), &here) != 0 || ::statfs("/dev/shm", &there) != 0 ||
        here.f_type == there.f_type || ::access("/dev/shm", W_OK) != 0)
        return {};
    return "/dev/shm";
}

TEST(CopyFileOver, CopiesTheWholeFileOverTheTargetLeavingNoTemporaryFile) {
    test::TempDir dir;
    fs::path other = OtherFileSystemFolder(dir.path());
    struct Case {
        const char* name;
        size_t size;
        bool fromOtherFileSystem;
    } cases[] = {
        {"empty", 0, false},
        {"small", 1, false},
        {"larger than the fallback's buffer", (3 << 20) + 7, false},
        {"from another file system", (3 << 20) + 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fromOtherFileSystem && other.empty())
            continue;
        test::TempDir sourceDir;
        // The other folder is shared by the whole machine, so the process id keeps test runs at
        // the same time from using one name.
        fs::path source = (c.fromOtherFileSystem ? other : sourceDir.path()) /
                          ("velmor-copy-source-" + std::to_string(::getpid()));
        std::string bytes = Pattern(c.size);
        Write(source, bytes);
        // The old text is longer than the empty and the one-byte source, so a copy that wrote over
        // it without cutting it off would leave a tail.
        Write(dir / "LuaPath.zip", "an older copy, longer than some of the new ones");
        OpenFile copy = CopyFileInto(source, dir / "LuaPath.zip", 0600);
        // With the source gone before the target is read, the target cannot be a symbolic link to
        // it. This also clears the file out of the shared folder.
        fs::remove(source);
        EXPECT_GE(copy.fd(), 0);
        EXPECT_EQ(ReadWholeFile(dir / "LuaPath.zip"), bytes);
        struct stat info {};
        ASSERT_EQ(::stat((dir / "LuaPath.zip").c_str(), &info), 0);
        // The mask drops the file type bits and keeps the permissions, which must be the 0600
        // asked for.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        // The source lay in another folder, so a second entry here could only be something the
        // copy left behind.
        EXPECT_EQ(EntriesIn(dir.path()), std::vector<std::string>{"LuaPath.zip"});
    }
}

TEST(CopyFileOver, FlushesAsAskedAroundTheRename) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& source, const fs::path& target)> copy;
        // The rows go from no flush, to the data before the rename, to the folder after it as
        // well. The last is what CopyFileOver does when no options are given.
        std::vector<std::string> events;
    } cases[] = {
        {"into place",
         [](auto& source, auto& target) { CopyFileInto(source, target); },
         {"rename manifest"}},
        {"data",
         [](auto& source, auto& target) {
             CopyFileOver(source, target, {.durability = Durability::Data});
         },
         {"data manifest", "rename manifest"}},
        {"data and folder",
         [](auto& source, auto& target) { CopyFileOver(source, target); },
         {"data manifest", "rename manifest", "folder FOLDER"}},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        Write(dir / "source", "{}");
        test::RecordedDurability calls;
        c.copy(dir / "source", dir / "manifest");
        std::vector<std::string> expected = c.events;
        // The temporary folder's name is known only at run time, so the table holds a placeholder
        // that is filled in here.
        for (auto& event : expected)
            if (event == "folder FOLDER")
                event = "folder " + dir.path().filename().string();
        EXPECT_EQ(calls.events(), expected) << c.name;
    }
}

TEST(CopyFileOver, AFailedCopyNamesTheFileAndLeavesTheTargetAsItWas) {
    test::TempDir dir;
    Write(dir / "source", "new");
    Write(dir / "version", "old");
    // Only a FileError is turned into text; another exception type escapes and fails the test.
    auto errorOf = [](const auto& copy) -> std::string {
        try {
            copy();
        } catch (const FileError& e) {
            return e.what();
        }
        return "no error";
    };
    std::string missing = errorOf([&] { CopyFileOver(dir / "missing", dir / "version"); });
    EXPECT_NE(missing.find("cannot read " + (dir / "missing").string()), std::string::npos)
        << missing;

    std::string noFolder = errorOf([&] { CopyFileOver(dir / "source", dir / "none" / "version"); });
    EXPECT_NE(noFolder.find("cannot write " + (dir / "none" / "version").string()),
              std::string::npos)
        << noFolder;

    test::RecordedDurability calls;
    // Fails the flush of the data, which comes before the rename, so the target must not have been
    // replaced.
    calls.FailWhen([](const std::string& event) { return event.starts_with("data") ? EIO : 0; });
    std::string unflushed = errorOf([&] { CopyFileOver(dir / "source", dir / "version"); });
    EXPECT_NE(unflushed.find("flushing to disk failed"), std::string::npos) << unflushed;

    // Checked after all three failures: the old bytes remain, and neither a temporary file nor the
    // missing folder "none" was created.
    EXPECT_EQ(ReadWholeFile(dir / "version"), "old");
    EXPECT_EQ(EntriesIn(dir.path()), (std::vector<std::string>{"source", "version"}));
}

}  // namespace
}  // namespace velmor
