#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boot/patch_scene.h"
#include "platform/base/replace_file.h"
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

size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST(PatchScene, SaveStrToFileReplacesTheFileAndLogsItsPath) {
    test::TempDir dir;
    std::string path = (dir / "notes.txt").string();
    ReplaceFile(path, "an old and longer text");
    std::vector<std::string> lines;
    Log::SetSink([&](LogType, std::string_view line) { lines.emplace_back(line); });
    std::make_shared<PatchScene>()->SaveStrToFile(path, "new");
    Log::SetSink({});
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(lines, (std::vector<std::string>{path, "file create succeess !"}));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace velmor
