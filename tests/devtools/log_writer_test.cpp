/*
 * Checks how LogWriter copies log messages into gameLog.log in the persistent data folder, from
 * LogStart until its object is destroyed or a write fails. The file is read back while the writer
 * is still running, so a message must have reached it by the time it is checked. A sink collects
 * the logged lines separately, which is how the writer's own error report is seen.
 */
#include "devtools/log_writer.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

class LogWriterTest : public ::testing::Test {
  protected:
    LogWriterTest() {
        Log::SetSink([this](LogType, std::string_view line) { sunk.emplace_back(line); });
        engine.app().persistentDataPath = dir.path().string();
    }
    // The sink captures this fixture, so it is taken away before the members it writes to are
    // destroyed.
    ~LogWriterTest() override { Log::SetSink(nullptr); }

    std::shared_ptr<LogWriter> AddWriter() {
        return SceneObject::Create("Log")->AddComponent<LogWriter>();
    }
    std::string Written() const { return ReadWholeFile(dir / "gameLog.log"); }

    test::TempDir dir;
    Engine engine;
    std::vector<std::string> sunk;
};

TEST_F(LogWriterTest, WritesNothingBeforeLogStart) {
    ReplaceFile(dir / "gameLog.log", "earlier run\n");
    auto writer = AddWriter();
    engine.RunFrame();
    Log::Info("a");
    EXPECT_FALSE(writer->isLogging());
    EXPECT_EQ(Written(), "earlier run\n");
}

TEST_F(LogWriterTest, CopiesEveryMessageAsOneLine) {
    ReplaceFile(dir / "gameLog.log", "earlier run\n");
    auto writer = AddWriter();
    writer->LogStart();
    EXPECT_EQ(writer->file(), dir / "gameLog.log");
    EXPECT_EQ(Written(), "");
    Log::Info("a");
    Log::Info("b");
    // A line break inside a message is kept, so this message fills two lines of the file.
    Log::Warning("two\nlines");
    // The byte FF is not valid UTF-8 and is written as the replacement character U+FFFD, the bytes
    // EF BF BD.
    Log::Error("bad \xff byte");
    std::thread([] { Log::Info("from a worker"); }).join();
    engine.RunFrame();
    EXPECT_EQ(Written(), "a\nb\ntwo\nlines\nbad \xEF\xBF\xBD byte\nfrom a worker\n");
}

TEST_F(LogWriterTest, EveryStartEmptiesTheFileAndDestructionStops) {
    auto writer = AddWriter();
    writer->LogStart();
    Log::Info("first run");
    writer->LogStart();
    Log::Info("second");
    EXPECT_EQ(Written(), "second\n");

    // The test still holds its shared pointer here, so writing has to stop because the object is
    // destroyed, not because the last reference is gone.
    SceneObject::Destroy(*writer);
    engine.RunFrame();
    Log::Info("after");
    EXPECT_EQ(Written(), "second\n");

    auto next = AddWriter();
    next->LogStart();
    Log::Info("next run");
    EXPECT_EQ(Written(), "next run\n");
}

TEST_F(LogWriterTest, AFailedWriteStopsTheFileAndSaysSo) {
    // On Linux /dev/full can be opened but refuses every write as if the disk were full, so
    // LogStart succeeds and the first message fails.
    fs::create_symlink("/dev/full", dir / "gameLog.log");
    auto writer = AddWriter();
    writer->LogStart();
    Log::Info("lost");
    EXPECT_FALSE(writer->isLogging());
    ASSERT_FALSE(sunk.empty());
    EXPECT_NE(sunk.back().find("cannot write the log file"), std::string::npos) << sunk.back();
}

// The data folder does not exist, so the file cannot be created and the start itself throws.
TEST_F(LogWriterTest, AFileThatCannotBeOpenedIsAnError) {
    engine.app().persistentDataPath = (dir / "missing").string();
    auto writer = AddWriter();
    EXPECT_THROW(writer->LogStart(), FileError);
    EXPECT_FALSE(writer->isLogging());
}

}  // namespace
}  // namespace velmor
