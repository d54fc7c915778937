#include "platform/base/copy_file.h"

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/durability_calls.h"
#include "platform/base/read_whole_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> EntriesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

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
    if (::statfs(besides.c_str(), &here) != 0 || ::statfs("/dev/shm", &there) != 0 ||
        here.f_type == there.f_type || ::access("/dev/shm", W_OK) != 0)
        return {};
    return "/dev/shm";
}

// Records the flushes and renames in order, and still makes them.
class RecordedCalls {
  public:
    RecordedCalls() {
        DurabilityCalls system = SystemDurabilityCalls();
        DurabilityCalls recording = system;
        recording.syncData = [this, system](int fd, const fs::path& target) {
            events.push_back("data " + target.filename().string());
            return failData ? (errno = EIO, -1) : system.syncData(fd, target);
        };
        recording.syncFolder = [this, system](int fd, const fs::path& folder) {
            events.push_back("folder");
            return system.syncFolder(fd, folder);
        };
        recording.rename = [this, system](const fs::path& from, const fs::path& to) {
            events.push_back("rename " + to.filename().string());
            return system.rename(from, to);
        };
        previous_ = SetDurabilityCalls(recording);
    }
    ~RecordedCalls() { SetDurabilityCalls(previous_); }

    std::vector<std::string> events;
    bool failData = false;

  private:
    DurabilityCalls previous_;
};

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
        fs::path source = (c.fromOtherFileSystem ? other : sourceDir.path()) /
                          ("velmor-copy-source-" + std::to_string(::getpid()));
        std::string bytes = Pattern(c.size);
        Write(source, bytes);
        Write(dir / "LuaPath.zip", "an older copy, longer than some of the new ones");
        OpenFile copy = CopyFileOver(source, dir / "LuaPath.zip",
                                     {.durability = Durability::None, .mode = 0600});
        fs::remove(source);
        EXPECT_GE(copy.fd(), 0);
        EXPECT_EQ(ReadWholeFile(dir / "LuaPath.zip"), bytes);
        struct stat info {};
        ASSERT_EQ(::stat((dir / "LuaPath.zip").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(EntriesIn(dir.path()), std::vector<std::string>{"LuaPath.zip"});
    }
}

TEST(CopyFileOver, FlushesAsAskedAroundTheRename) {
    struct Case {
        Durability durability;
        std::vector<std::string> events;
    } cases[] = {
        {Durability::None, {"rename manifest"}},
        {Durability::Data, {"data manifest", "rename manifest"}},
        {Durability::DataAndFolder, {"data manifest", "rename manifest", "folder"}},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        Write(dir / "source", "{}");
        RecordedCalls calls;
        CopyFileOver(dir / "source", dir / "manifest", {.durability = c.durability});
        EXPECT_EQ(calls.events, c.events) << static_cast<int>(c.durability);
    }
}

TEST(CopyFileOver, AFailedCopyNamesTheFileAndLeavesTheTargetAsItWas) {
    test::TempDir dir;
    Write(dir / "source", "new");
    Write(dir / "version", "old");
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

    RecordedCalls calls;
    calls.failData = true;
    std::string unflushed = errorOf([&] { CopyFileOver(dir / "source", dir / "version"); });
    EXPECT_NE(unflushed.find("flushing to disk failed"), std::string::npos) << unflushed;

    EXPECT_EQ(ReadWholeFile(dir / "version"), "old");
    EXPECT_EQ(EntriesIn(dir.path()), (std::vector<std::string>{"source", "version"}));
}

}  // namespace
}  // namespace velmor
