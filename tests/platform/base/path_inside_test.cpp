/*
 * Checks the functions that decide whether a name given relative to a root folder stays inside it.
 * IsRelativeInside judges the text of the name alone, while IsInsideRoot and RealNameBelow also
 * follow the symbolic links on disk. PathInside joins an accepted name to the root and throws for
 * a refused one. The tests build small trees with links that lead inside and outside.
 */
#include "platform/base/path_inside.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(PathInside, OnlyNamesThatStayInsideTheRootAreAccepted) {
    test::TempDir dir;
    struct Case {
        std::string name;
        bool inside;
    };
    // A ".." segment is refused even when the path would end inside, as in "a/../b", while dots
    // within a longer name, as in "a..b", are fine. The last name needs its length given, since
    // the literal would otherwise end at the zero byte.
    const Case cases[] = {
        {"ui/login/bg.ab", true},
        {"a..b/c", true},
        {"..a/b", true},
        {"./x", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {"a/../b", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsRelativeInside(c.name), c.inside) << c.name;
        // The root has no links in it, so both functions must agree.
        EXPECT_EQ(IsInsideRoot(dir.path(), c.name), c.inside) << c.name;
    }
}

TEST(PathInside, ASymbolicLinkOutOfTheRootIsRefused) {
    test::TempDir dir;
    const fs::path root = dir / "root";
    fs::create_directories(root / "real");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", root / "out");
    // The target file is never created, so this link dangles, and it must still be refused for
    // where it points.
    fs::create_symlink(dir / "outside" / "file", root / "file-out");
    fs::create_directory_symlink(root / "real", root / "in");
    struct Case {
        std::string name;
        bool inside;
    } cases[] = {
        {"real/new/file", true}, {"in/file", true},    {"out", false},
        {"out/file", false},     {"out/a/b/c", false}, {"file-out", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInsideRoot(root, c.name), c.inside) << c.name;
    // A root reached through a link of its own is still the root.
    fs::create_directory_symlink(root, dir / "root-link");
    EXPECT_TRUE(IsInsideRoot(dir / "root-link", "real/file"));
    // The trailing slash must not change what counts as the root.
    EXPECT_TRUE(IsInsideRoot((dir / "root-link").string() + "/", "real/file"));
    EXPECT_FALSE(IsInsideRoot(dir / "root-link", "out/file"));
}

TEST(PathInside, TheRealNameBelowTheRootResolvesLinksAndDotSegments) {
    test::TempDir dir;
    const fs::path root = dir / "root";
    fs::create_directories(root / "real");
    fs::create_directory_symlink(root / "real", root / "in");
    fs::create_directory_symlink(root, root / "self");
    fs::create_directory_symlink(dir.path(), root / "out");
    struct Case {
        std::string name;
        std::optional<fs::path> real;
    } cases[] = {
        {"real/file", fs::path("real/file")},
        {"in/file", fs::path("real/file")},
        {"self/version", fs::path("version")},
        {"./version", fs::path("version")},
        {"version/", fs::path("version")},
        {"a/./b", fs::path("a/b")},
        {".", fs::path()},
        {"out/file", std::nullopt},
        {"../root/version", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealNameBelow(root, c.name), c.real) << c.name;
}

TEST(PathInside, RefusalNamesTheNameAndWhatItWasFor) {
    test::TempDir dir;
    EXPECT_EQ(PathInside(dir.path(), "icons/a.png", "image file name"), dir / "icons/a.png");
    try {
        PathInside(dir.path(), "../a.png", "image file name");
        // Reached only when nothing was thrown, which would otherwise let the test pass.
        FAIL() << "accepted a name outside the root";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("image file name \"../a.png\""), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace velmor
