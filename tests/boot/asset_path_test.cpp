#include "boot/asset_path.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(AssetPath, HashesSeparateFolders) {
    EXPECT_EQ(ToAssetPath("ui#login#bg.ab"), "ui/login/bg.ab");
    EXPECT_EQ(ToAssetPath("plain.txt"), "plain.txt");
}

TEST(AssetPath, OnlyPathsThatStayInsideTheRootAreAccepted) {
    struct Case {
        std::string path;
        bool inside;
    };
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
    for (const auto& c : cases)
        EXPECT_EQ(StaysInsideStorageRoot(c.path), c.inside) << c.path;
}

}  // namespace
}  // namespace velmor
