#include "boot/obsolete_file_remover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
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

}  // namespace
}  // namespace velmor
