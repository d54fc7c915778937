/*
 * Checks how a DurabilityWorker makes batches of files durable. Files and folders are added,
 * CommitBatch closes the batch and returns its number, and WaitFor blocks until the worker is
 * through with it. The shared RecordedDurability sees each flush and rename in order and can make
 * a chosen one fail. The record file written as a batch's last step shows which batch got to its
 * end.
 */
#include "platform/base/durability_worker.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "support/recorded_durability.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A file written in place, open, as a download hands it over.
int OpenWritten(const fs::path& target, const std::string& text) {
    // The descriptor is returned open, so the caller has to pass it on to AddFile or close it.
    fs::create_directories(target.parent_path());
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0) << target;
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    return fd;
}

class DurabilityWorkerTest : public ::testing::Test {
  protected:
    // The file's content is its own relative name, which lets a test check what was written. The
    // folder is added again for each file, so two files in one folder add it twice.
    void Add(const std::string& relative) {
        fs::path target = dir / relative;
        worker.AddFile(OpenWritten(target, relative), target);
        worker.AddFolder(target.parent_path());
    }
    // The batch's last step: a record of the batch, itself replaced durably.
    std::function<void()> WriteRecord(const std::string& text) {
        // The text is captured by value, because the step is run by the worker and may outlive the
        // caller's string.
        return [this, text] { ReplaceFile(dir / "record", text); };
    }

    test::TempDir dir;
    test::RecordedDurability calls;
    // Declared last so that it is destroyed first, while the folder and the recorder it works with
    // still exist.
    DurabilityWorker worker;
};

TEST_F(DurabilityWorkerTest, FlushesFilesThenEachFolderOnceThenRunsTheLastStepInBatches) {
    Add("a/one");
    Add("a/two");
    Add("b/three");
    // Batches are numbered from 1, and waiting for the second below covers the first as well.
    EXPECT_EQ(worker.CommitBatch(WriteRecord(",1")), 1u);
    Add("a/four");
    EXPECT_EQ(worker.CommitBatch(WriteRecord(",1,2")), 2u);
    worker.WaitFor(2);

    EXPECT_EQ(worker.durableBatch(), 2u);
    EXPECT_FALSE(worker.TakeError());
    // Folder a was added twice in the first batch but is flushed once. It comes again in the
    // second batch, because a new file was added there. Each record brings its own flush, rename
    // and folder flush, after the batch's files and folders.
    EXPECT_THAT(calls.events(), ElementsAre("data one", "data two", "data three", "folder a",
                                            "folder b", "data record", "rename record",
                                            "folder " + dir.path().filename().string(), "data four",
                                            "folder a", "data record", "rename record",
                                            "folder " + dir.path().filename().string()));
    EXPECT_EQ(ReadWholeFile(dir / "record"), ",1,2");
    EXPECT_EQ(ReadWholeFile(dir / "a/four"), "a/four");
}

// A first run hands over thousands of closed files: the worker opens one at a time, so the
// batch fits under a descriptor limit far below its size; a file gone is an error naming it.
TEST_F(DurabilityWorkerTest, ClosedFilesAreOpenedOneAtATimeAndAFileGoneIsNamed) {
    // With 300 files against a limit of 64 descriptors, a worker that held them all open would
    // fail.
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i)
        ASSERT_EQ(::close(OpenWritten(dir / "many" / std::to_string(i), "x")), 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // afterwards.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    for (int i = 0; i < kFiles; ++i)
        worker.AddClosedFile(dir / "many" / std::to_string(i));
    // Waiting here keeps the whole batch under the low limit, which is restored only once the
    // worker is done.
    worker.WaitFor(worker.CommitBatch());
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(worker.durableBatch(), 1u);
    EXPECT_FALSE(worker.TakeError());
    // One event per file: no folder was added and the batch has no last step.
    EXPECT_EQ(calls.events().size(), static_cast<size_t>(kFiles));

    worker.AddClosedFile(dir / "gone");
    worker.WaitFor(worker.CommitBatch());
    auto error = worker.TakeError();
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, ::testing::HasSubstr((dir / "gone").string()));
    // The failed second batch does not count, so the number stays at 1.
    EXPECT_EQ(worker.durableBatch(), 1u);
}

TEST_F(DurabilityWorkerTest, AnEmptyBatchStillRunsItsLastStepInTurnAndAFolderGoneIsSkipped) {
    fs::create_directories(dir / "gone");
    worker.AddFolder(dir / "gone");
    // The folder disappears before the batch is committed, so the worker meets a path that no
    // longer exists.
    fs::remove(dir / "gone");
    EXPECT_EQ(worker.CommitBatch(), 1u);
    EXPECT_EQ(worker.CommitBatch(WriteRecord("")), 2u);
    worker.WaitFor(2);
    EXPECT_EQ(worker.durableBatch(), 2u);
    // The first batch leaves no event at all, yet it has its number and counts as durable.
    EXPECT_THAT(calls.events(), ElementsAre("data record", "rename record",
                                            "folder " + dir.path().filename().string()));
}

// Whatever fails, the batch is not durable, its record is not written, and no later batch
// becomes durable either.
TEST_F(DurabilityWorkerTest, AFailureIsReportedOnceAndNoLaterBatchBecomesDurable) {
    // The recorded event to fail, and a part of the message that the failure must give.
    struct Case {
        const char* name;
        std::string failing;
        std::string cause;
    };
    for (const Case& failure : {
             Case{"a file's flush", "data two", "two durable: flushing to disk failed"},
             Case{"a folder's flush", "folder b", "b durable: syncing the folder failed"},
             Case{"the last step", "data record", "cannot write"},
         }) {
        SCOPED_TRACE(failure.name);
        test::TempDir folder;
        // Each case needs a worker of its own, since one that has failed makes no later batch
        // durable. The fixture's recorder is shared by all the cases.
        DurabilityWorker failing;
        auto add = [&](const std::string& relative) {
            failing.AddFile(OpenWritten(folder / relative, relative), folder / relative);
            failing.AddFolder((folder / relative).parent_path());
        };
        auto record = [&](const std::string& text) {
            return [&folder, text] { ReplaceFile(folder / "record", text); };
        };
        add("a/one");
        failing.CommitBatch(record(",1"));
        failing.WaitFor(1);
        // Set only after the first batch is durable. Otherwise the case that fails "data record"
        // would already stop that batch, and there would be no record ",1" to compare with.
        calls.FailWhen(
            [&](const std::string& event) { return event == failure.failing ? EIO : 0; });
        add("b/two");
        failing.CommitBatch(record(",1,2"));
        add("a/three");
        uint64_t last = failing.CommitBatch(record(",1,2,3"));
        // The last batch never becomes durable, so WaitFor must also return when the worker has
        // given up.
        failing.WaitFor(last);
        // Lifted before the next case, whose first batch has to succeed with the same recorder.
        calls.FailWhen({});

        EXPECT_EQ(failing.durableBatch(), 1u);
        EXPECT_EQ(ReadWholeFile(folder / "record"), ",1");
        std::error_code code;
        auto error = failing.TakeError(&code);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(failure.cause), std::string::npos) << *error;
        EXPECT_EQ(code, std::errc::io_error);
        // The first TakeError handed the error over, so a second call finds none.
        EXPECT_FALSE(failing.TakeError());
    }
    // The recorder holds the events of all three cases: in none of them was the batch after the
    // failed one even begun.
    for (const auto& event : calls.events())
        EXPECT_NE(event, "data three");
}

}  // namespace
}  // namespace velmor
