/*
 * Writes log lines with a file and a sink switched on and off between them, then compares what
 * reached each. The file gets lines from SetFile until CloseFile, with or without a sink.
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace velmor::test {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file keeps the whole log while a sink (a terminal's screen) shows it too, or not.
TEST(Log, TheFileGetsEveryLineWhateverTheSink) {
    TempDir dir;
    std::vector<std::string> shown;
    Log::SetFile((dir / "velmor.log").string());
    Log::Info("before the sink");
    // The sink receives the bare text along with its LogType, so "warning: " appears in the file
    // but not in shown. It captures a local by reference and is therefore reset before the test
    // ends.
    Log::SetSink([&](LogType, std::string_view line) { shown.emplace_back(line); });
    Log::Warning("with the sink");
    Log::SetSink(nullptr);
    Log::Error("after the sink");
    Log::CloseFile();
    Log::SetSink([&](LogType, std::string_view line) { shown.emplace_back(line); });
    Log::Info("after the file");
    Log::SetSink(nullptr);

    EXPECT_EQ(Read(dir / "velmor.log"),
              "before the sink\nwarning: with the sink\nerror: after the sink\n");
    EXPECT_EQ(shown, (std::vector<std::string>{"with the sink", "after the file"}));
}

}  // namespace
}  // namespace velmor::test
