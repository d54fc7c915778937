/*
 * Checks that ReadWholeFile and ReadWholeFileBytes return exactly the content ReplaceFile wrote,
 * and that both throw FileError for a path that cannot be read as a file.
 */
#include "platform/base/read_whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/replace_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, ReadsEveryByte) {
    test::TempDir dir;
    std::string large(200000, 'x');
    // A zero byte far into the 200000 characters would shorten the result if some step treated the
    // content as a C string.
    large[150000] = '\0';
    for (const std::string& content : {std::string(), std::string("a\0b", 3), large}) {
        ReplaceFile(dir / "f", content);
        EXPECT_EQ(ReadWholeFile(dir / "f"), content);
        EXPECT_EQ(ReadWholeFileBytes(dir / "f"),
                  std::vector<uint8_t>(content.begin(), content.end()));
    }
}

TEST(ReadWholeFile, FailuresNameTheFile) {
    test::TempDir dir;
    fs::create_directories(dir / "folder");
    for (const fs::path& file : {dir / "missing", dir / "folder"}) {
        try {
            ReadWholeFile(file);
            // ADD_FAILURE does not leave the test, so the byte variant and the second path are
            // still checked.
            ADD_FAILURE() << "read " << file;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        EXPECT_THROW(ReadWholeFileBytes(file), FileError);
    }
}

}  // namespace
}  // namespace velmor
