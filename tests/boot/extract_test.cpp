#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    void TearDown() override { PatchScene::extractFreeSpace = defaultFreeSpace; }

    // Runs the extraction and gives its error's text ("" when it succeeded).
    std::string ExtractionError() {
        try {
            PatchScene::ExtractZipFile(archive, out.string());
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    PatchScene::FreeSpaceQuery defaultFreeSpace = PatchScene::extractFreeSpace;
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

TEST_F(Extraction, AnArchiveThatExpandsToMoreThanTheFreeSpaceIsRefusedBeforeAnyFile) {
    test::WriteZip(archive,
                   {{"a.txt", std::string(6000, 'a')}, {"b/c.txt", std::string(4000, 'c')}});
    std::vector<std::string> askedAbout;
    for (std::uintmax_t free : {9999, 10000}) {
        PatchScene::extractFreeSpace = [&, free](const std::string& folder) {
            askedAbout.push_back(folder);
            return free;
        };
        std::string error = ExtractionError();
        bool room = free >= 10000;
        EXPECT_EQ(error.empty(), room) << free;
        if (!room) {
            EXPECT_NE(error.find("need 10000 bytes"), std::string::npos) << error;
        }
        EXPECT_EQ(fs::exists(out / "a.txt"), room) << free;
        EXPECT_EQ(PatchScene::totalExtractNum, room ? 2 : 0) << free;
        EXPECT_EQ(PatchScene::beenStartThread, room ? 1 : 0) << free;
    }
    EXPECT_EQ(askedAbout, (std::vector<std::string>{out.string(), out.string()}));
    EXPECT_GT(defaultFreeSpace(out.string()), 0u);
}

TEST_F(Extraction, AnEntryThatHoldsMoreThanItsHeaderStatesIsStoppedAndRemoved) {
    test::WriteZip(archive, {{"first.txt", "whole"}, {"bomb.txt", std::string(1 << 20, 'x')}});
    test::SetDeclaredSize(archive, "bomb.txt", 10000);
    std::string error = ExtractionError();
    EXPECT_NE(error.find("\"bomb.txt\" holds more than the 10000 bytes"), std::string::npos)
        << error;
    EXPECT_FALSE(fs::exists(out / "bomb.txt"));
    EXPECT_EQ(Read(out / "first.txt"), "whole");
    EXPECT_EQ(PatchScene::curExtractNum, 1);
    EXPECT_EQ(PatchScene::beenExtractZipNum, 0);
}

}  // namespace
}  // namespace velmor
