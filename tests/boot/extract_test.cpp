#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boot/patch_scene.h"
#include "boot/zip_writer.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Extraction : public ::testing::Test {
  protected:
    void SetUp() override {
        PatchScene::needStartThread = 1;
        PatchScene::beenStartThread = 0;
        PatchScene::totalExtractNum = 0;
        PatchScene::curExtractNum = 0;
        PatchScene::beenExtractZipNum = 0;
        PatchScene::showExtractProgress = false;
        fs::create_directories(out);
    }

    test::TempDir dir;
    std::string archive = (dir / "LuaPath.zip").string();
    fs::path out = dir / "root" / "LuaPath";
};

TEST_F(Extraction, WritesFileEntriesAndMakesTheirFolders) {
    std::string big(100000, 'x');
    big[4095] = 'y';
    test::WriteZip(archive, {{"Configs/", ""},
                             {"Main.lua.txt", "main"},
                             {"Configs/Cards.lua.txt", "cards"},
                             {"a/b/c/Deep.lua.txt", big}});
    PatchScene::ExtractZipFile(archive, out.string());
    EXPECT_EQ(Read(out / "Main.lua.txt"), "main");
    EXPECT_EQ(Read(out / "Configs/Cards.lua.txt"), "cards");
    EXPECT_EQ(Read(out / "a/b/c/Deep.lua.txt"), big);
    EXPECT_EQ(PatchScene::totalExtractNum, 3);
    EXPECT_EQ(PatchScene::curExtractNum, 3);
    EXPECT_EQ(PatchScene::beenExtractZipNum, 1);
    EXPECT_TRUE(PatchScene::showExtractProgress);
}

TEST_F(Extraction, ArchiveWithoutFilesCountsNothing) {
    test::WriteZip(archive, {{"empty/", ""}});
    PatchScene::ExtractZipFile(archive, out.string());
    EXPECT_EQ(PatchScene::totalExtractNum, 0);
    EXPECT_EQ(PatchScene::curExtractNum, 0);
    EXPECT_TRUE(PatchScene::showExtractProgress);
}

TEST_F(Extraction, RefusesEntriesOutsideTheTargetAndWritesNothing) {
    fs::create_directory_symlink(dir / "root", out / "linked");
    for (const char* name :
         {"../escape.txt", "/tmp/absolute.txt", "a/../../escape.txt", "..", "linked/escape.txt"}) {
        test::WriteZip(archive, {{"Main.lua.txt", "main"}, {name, "evil"}});
        EXPECT_THROW(PatchScene::ExtractZipFile(archive, out.string()), std::runtime_error) << name;
        EXPECT_FALSE(fs::exists(out / "Main.lua.txt")) << name;
        EXPECT_FALSE(fs::exists(dir / "root" / "escape.txt")) << name;
    }
}

TEST_F(Extraction, DamagedArchivesAreErrors) {
    std::ofstream(archive, std::ios::binary) << "this is not an archive";
    EXPECT_THROW(PatchScene::ExtractZipFile(archive, out.string()), std::runtime_error);

    std::string noise(50000, ' ');
    uint32_t state = 1;
    for (char& c : noise)
        c = static_cast<char>('a' + (state = state * 1103515245 + 12345) % 26);
    test::WriteZip(archive, {{"Main.lua.txt", noise}});
    std::string bytes = Read(archive);
    bytes[bytes.size() / 2] ^= 0x55;  // inside the compressed data
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_THROW(PatchScene::ExtractZipFile(archive, out.string()), std::runtime_error);

    EXPECT_THROW(PatchScene::ExtractZipFile((dir / "missing.zip").string(), out.string()),
                 std::runtime_error);
}

}  // namespace
}  // namespace velmor
