/*
 * Exercises the replacement of files by way of a temporary name: content, mode, folder creation,
 * the order of flush and rename, failures, and the sweep of leftovers. RecordedCalls installs
 * wrappers through SetDurabilityCalls that note a call and pass it on, so the order can be checked
 * while real files are written. Folder entries are counted in several tests to show that no
 * temporary stays behind. PendingFile is tested as the two-step form, where the content is
 * prepared first and gets its name on request.
 */
#include "platform/base/replace_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/durability_calls.h"
#include "platform/base/read_whole_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Counts direct children without descending, so a temporary left beside the target raises the
// number.
size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    // Masks off the file type bits, so the result compares directly with a mode such as 0600.
    return info.st_mode & 07777;
}

// Records the durability calls as "data NAME", "rename NAME" and "folder",
// and still makes them, so the files are really written.
class RecordedCalls {
  public:
    RecordedCalls() {
        // The lambdas hold their own copy of the system calls, so forwarding does not lead back
        // into the recorder.
        DurabilityCalls system = SystemDurabilityCalls();
        DurabilityCalls recording{
            .syncData =
                [this, system](int fd, const fs::path& target) {
                    events.push_back("data " + target.filename().string());
                    // The comma expression sets errno and yields -1, as a failing system call
                    // would. The event is recorded before that, so a failed flush still shows up
                    // in the list.
                    return failData ? (errno = EIO, -1) : system.syncData(fd, target);
                },
            .syncFolder =
                [this, system](int fd, const fs::path& folder) {
                    events.push_back("folder");
                    return system.syncFolder(fd, folder);
                },
            .rename =
                [this, system](const fs::path& from, const fs::path& to) {
                    events.push_back("rename " + to.filename().string());
                    // After the rename the temporary name is gone from the folder, so it is kept
                    // here for the test of the name pattern.
                    temporaries.push_back(from.filename().string());
                    return system.rename(from, to);
                },
        };
        previous_ = SetDurabilityCalls(recording);
    }
    // The installed lambdas point to this object, so the previous calls must be back in place
    // before it is gone.
    ~RecordedCalls() { SetDurabilityCalls(previous_); }

    std::vector<std::string> events;
    std::vector<std::string> temporaries;
    bool failData = false;

  private:
    DurabilityCalls previous_;
};

TEST(ReplaceFile, CreatesAndReplacesLeavingNoTemporaryFile) {
    test::TempDir dir;
    ReplaceFile(dir / "version", "old");
    ReplaceFile(dir / "version", "a longer new text");
    EXPECT_EQ(ReadWholeFile(dir / "version"), "a longer new text");
    ReplaceFile(dir / "empty", "");
    EXPECT_EQ(ReadWholeFile(dir / "empty"), "");
    // The length is given because a string built from the bare literal would end at the zero byte:
    // 6 + 1 + 4 = 11.
    ReplaceFile(dir / "bytes", std::string("second\0line", 11));
    EXPECT_EQ(ReadWholeFile(dir / "bytes"), std::string("second\0line", 11));
    // Four calls wrote three targets, one of them twice; a leftover temporary would make the count
    // four or more.
    EXPECT_EQ(EntriesIn(dir.path()), 3u);
}

TEST(ReplaceFile, FlushesBeforeTheRenameAndTheFolderAfterIt) {
    struct Case {
        Durability durability;
        std::vector<std::string> events;
    } cases[] = {
        {Durability::Data, {"data a", "rename a"}},
        {Durability::DataAndFolder, {"data a", "rename a", "folder"}},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        RecordedCalls calls;
        ReplaceFile(dir / "a", "x", {.durability = c.durability});
        EXPECT_EQ(calls.events, c.events) << static_cast<int>(c.durability);
    }
}

TEST(ReplaceFile, AFailedFlushLeavesTheTargetAsItWas) {
    test::TempDir dir;
    ReplaceFile(dir / "version", "old");
    RecordedCalls calls;
    calls.failData = true;
    EXPECT_THROW(ReplaceFile(dir / "version", "new"), FileError);
    // The list ends with the flush: no rename may follow a flush that failed, or unflushed content
    // could take the target's place.
    EXPECT_EQ(calls.events, std::vector<std::string>{"data version"});
    EXPECT_EQ(ReadWholeFile(dir / "version"), "old");
    // The single entry is the target, so the temporary of the failed attempt was removed as well.
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(ReplaceFile, FailureNamesTheFileAndLeavesTheTargetAsItWas) {
    test::TempDir dir;
    // A plain file cannot be renamed over a folder. The child shows afterwards that the content of
    // the folder was not touched.
    fs::create_directories(dir / "taken" / "child");
    try {
        ReplaceFile(dir / "taken", "x");
        FAIL() << "a folder at the target must not be replaced";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "taken").string()), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "child"));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
    const fs::path missing = dir / "missing" / "file";
    try {
        ReplaceFile(missing, "x");
        FAIL() << "wrote into a missing folder";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    // Without createFolders a missing parent is an error, and the failed attempt must not leave
    // that parent behind.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(ReplaceFile, GivesTheModeAskedForAndCreatesFoldersWhenAsked) {
    test::TempDir dir;
    for (mode_t mode : {0600, 0644}) {
        // std::to_string prints decimal, so the files are called 384 and 420 and the two modes do
        // not share a target.
        const fs::path file = dir / "new" / "folders" / std::to_string(mode);
        ReplaceFile(file, "secret", {.mode = mode, .createFolders = true});
        EXPECT_EQ(ModeOf(file), mode);
        // This write replaces an existing file. The mode is asked for again and must hold for the
        // replacement too.
        ReplaceFile(file, "again", {.mode = mode});
        EXPECT_EQ(ModeOf(file), mode);
    }
}

TEST(PendingFile, IsNamedOnlyWhenAskedAndNeverReplacesThroughCreateNew) {
    test::TempDir dir;
    {
        PendingFile key(dir / "key", "first", {.durability = Durability::Data, .mode = 0600});
        // Leaves the block without CreateNew, so it must neither appear under its name nor leave a
        // temporary; the count of one at the end covers both.
        PendingFile dropped(dir / "dropped", "never named");
        EXPECT_FALSE(fs::exists(dir / "key"));
        key.CreateNew();
    }
    EXPECT_EQ(ReadWholeFile(dir / "key"), "first");
    EXPECT_EQ(ModeOf(dir / "key"), 0600u);
    try {
        // CreateNew refuses a name that is taken, unlike ReplaceFile, and the first content must
        // survive the attempt.
        PendingFile(dir / "key", "second").CreateNew();
        FAIL() << "replaced an existing file";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "key").string()), std::string::npos);
    }
    EXPECT_EQ(ReadWholeFile(dir / "key"), "first");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(ReplaceFile, ItsTemporaryFilesAreKnownByName) {
    test::TempDir dir;
    RecordedCalls calls;
    ReplaceFile(dir / "manifest", "x");
    ReplaceFile(dir / "a.b.c", "x");
    ASSERT_EQ(calls.temporaries.size(), 2u);
    for (const auto& name : calls.temporaries)
        EXPECT_TRUE(IsReplacementTemporary(name)) << name;
    EXPECT_TRUE(calls.temporaries[0].starts_with(".manifest.velmor-tmp-")) << calls.temporaries[0];
    // These names each break the pattern somewhere: no leading dot, no target name, another
    // marker, or a suffix that is not exactly six letters or digits. For example, a1B2c! has a
    // wrong character and a1B2c3d has seven.
    for (const char* name :
         {"manifest", ".manifest", ".manifest.velmor-tmp-", ".velmor-tmp-a1B2c3",
          "manifest.velmor-tmp-a1B2c3", ".manifest.velmor-tmp-a1B2c!",
          ".manifest.velmor-tmp-a1B2c3d", ".manifest.XXXXXX", ".manifest.partial-a1B2c3"})
        EXPECT_FALSE(IsReplacementTemporary(name)) << name;
}

TEST(ReplaceFile, AStartUpSweepRemovesItsStaleTemporariesBelowTheFolderAndNothingElse) {
    test::TempDir dir;
    const fs::path root = dir / "root";
    // The second name lies two folders down and belongs to a target with a dot in its own name,
    // f.ab, so the sweep must descend and must not split at the first dot.
    const char* stale[] = {".version.velmor-tmp-a1B2c3", "pack/deep/.f.ab.velmor-tmp-Zz9900"};
    const char* kept[] = {"version", ".version.velmor-tmp-a1B2c", "version.velmor-tmp-a1B2c3",
                          ".version.tmp-a1B2c3", "pack/.f.ab.partial"};
    for (const char* name : stale)
        ReplaceFile(root / name, "x", {.createFolders = true});
    for (const char* name : kept)
        ReplaceFile(root / name, "x", {.createFolders = true});
    // A folder under a temporary's name, and a link to a file outside, are not files of ours.
    fs::create_directories(root / ".dir.velmor-tmp-a1B2c3");
    ReplaceFile(dir / "outside", "x");
    fs::create_symlink(dir / "outside", root / ".link.velmor-tmp-a1B2c3");
    // This link leads back to the folder that holds root. A sweep that followed it would reach the
    // matching file written next, which lies outside root, and could come round to root again.
    fs::create_directory_symlink(dir.path(), root / "up");
    ReplaceFile(dir / ".other.velmor-tmp-a1B2c3", "x");

    StaleTemporarySweep sweep = RemoveStaleTemporaries(root);

    EXPECT_TRUE(sweep.failures.empty());
    // Two removals are expected; the folder and the link with matching names must not be counted.
    EXPECT_EQ(sweep.removed.size(), std::size(stale));
    for (const char* name : stale)
        EXPECT_FALSE(fs::exists(root / name)) << name;
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(root / name)) << name;
    EXPECT_TRUE(fs::is_directory(root / ".dir.velmor-tmp-a1B2c3"));
    EXPECT_TRUE(fs::is_symlink(root / ".link.velmor-tmp-a1B2c3"));
    EXPECT_TRUE(fs::exists(dir / ".other.velmor-tmp-a1B2c3")) << "links are not followed";
}

}  // namespace
}  // namespace velmor
