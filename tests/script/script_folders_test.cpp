/*
 * Checks that file access from scripts stays inside the permitted folders, symbolic links
 * included. The fixture builds real folders and links, the tests go through File, Directory and
 * ScriptFolders::Resolve, and refusals arrive as FileError. Afterwards the folders are read
 * directly, so a refusal that came after a change would show.
 */
#include <filesystem>
#include <string>

#include "platform/base/read_whole_file.h"
#include "script/directory.h"
#include "script/file.h"
#include "script/script_folders.h"
#include "script_fixture.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// The data folder of the fixture, a package folder and a folder outside both, with symbolic
// links from the data folder into the package and out of everything, and one inside.
class ScriptFoldersTest : public ScriptTest {
  protected:
    ScriptFoldersTest() {
        engine.app().streamingAssetsPath = package.path().string();
        WriteFile(outside / "secret.txt", "secret");
        WriteFile(package / "version", "{}");
        WriteFile(data / "saves" / "one.txt", "one");
        fs::create_directory_symlink(outside.path(), data / "out");
        fs::create_symlink(outside / "secret.txt", data / "secret-link.txt");
        fs::create_directory_symlink(package.path(), data / "to-package");
        fs::create_directory_symlink(data / "saves", data / "saves-link");
    }

    TempDir package;
    TempDir outside;
};

TEST_F(ScriptFoldersTest, SymbolicLinksOutOfTheFoldersAreRefusedBeforeAnythingIsTouched) {
    // The paths are relative to the data folder. The two through to-package are refused as well,
    // reading included, although the link leads to the folder set as the package.
    const std::function<void()> attempts[] = {
        [] { File::ReadAllText("out/secret.txt"); },
        [] { File::ReadAllText("secret-link.txt"); },
        [] { File::WriteAllText("out/new.txt", "x"); },
        [] { File::WriteAllText("secret-link.txt", "overwritten"); },
        [] { File::Delete("secret-link.txt"); },
        [] { Directory::Delete("out", true); },
        [] { Directory::GetFiles("out", "*", false); },
        [] { File::WriteAllText("to-package/version", "changed"); },
        [] { File::ReadAllText("to-package/version"); },
    };
    for (const auto& attempt : attempts)
        EXPECT_THROW(attempt(), FileError);
    EXPECT_EQ(ReadWholeFile(outside / "secret.txt"), "secret");
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
    EXPECT_EQ(ReadWholeFile(package / "version"), "{}");
    // The attempt to delete through the link must leave the link itself in place too.
    EXPECT_TRUE(fs::is_symlink(data / "secret-link.txt"));

    File::WriteAllText("saves-link/two.txt", "two");
    EXPECT_EQ(File::ReadAllText("saves/two.txt"), "two") << "a link that stays inside is used";
}

TEST_F(ScriptFoldersTest, ErrorsSayWhyANameIsRefused) {
    struct Case {
        std::string name;
        ScriptFolders::Access access;
        std::string why;
    };
    // The name a/../b would still end up inside the data folder; it is refused for containing ".."
    // at all.
    const Case cases[] = {
        {"out/secret.txt", ScriptFolders::Access::Read, "through a symbolic link"},
        {"a/../b", ScriptFolders::Access::Read, "may not contain \"..\""},
        {outside.path().string(), ScriptFolders::Access::Read, "is outside the data folder"},
        {(package / "x").string(), ScriptFolders::Access::Write,
         "the only folder scripts may change"},
    };
    for (const auto& c : cases) {
        try {
            ScriptFolders::Resolve(c.name, c.access);
            // Reached when Resolve does not throw; without it an accepted name would pass the test
            // unnoticed.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos)
                << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
    // A single dot is dropped, and the file need not exist for its name to resolve.
    EXPECT_EQ(ScriptFolders::Resolve("a/./b.txt", ScriptFolders::Access::Write), data / "a/b.txt");
}

}  // namespace
}  // namespace velmor::test
