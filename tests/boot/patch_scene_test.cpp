#include "boot/patch_scene.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(PatchScene, DesignResolutionFollowsTheRootsAspect) {
    struct Case {
        float width, height;
        int designWidth;
    };
    const Case cases[] = {{1136, 640, 1136},
                          {1024, 768, 1136},
                          {1920, 1080, 1137},
                          {2340, 1080, 1386},
                          {1775, 1000, 1136}};
    for (const auto& c : cases) {
        auto [width, height] = PatchScene::DesignSizeFor(c.width, c.height);
        EXPECT_EQ(width, c.designWidth) << c.width << "x" << c.height;
        EXPECT_EQ(height, 640);
    }
}

TEST(PatchScene, FontTable) {
    struct Case {
        const char* stored;
        PatchFont expected;
    };
    const Case cases[] = {
        {"1", {"汉仪魏碑简", "主干", "HYSHANGWEISHOUSHUW", true}},
        {"2", {"汉仪魏碑繁", "ft", "HYSHANGWEISHOUSHUW", true}},
        {"3", {"VNBLACK", "vietnam", "HYShangWeiShouShuW", true}},
        {"4", {"汉仪魏碑简", "EN", "HYShangWeiShouShuW", true}},
        {"7", {"汉仪魏碑简", "主干", "HYSHANGWEISHOUSHUW", false}},
        {"", {"汉仪魏碑简", "主干", "HYSHANGWEISHOUSHUW", false}},
    };
    for (const auto& c : cases) {
        auto font = PatchScene::FontFor(c.stored);
        EXPECT_EQ(font.defaultFontName, c.expected.defaultFontName) << c.stored;
        EXPECT_EQ(font.branch, c.expected.branch) << c.stored;
        EXPECT_EQ(font.lookupName, c.expected.lookupName) << c.stored;
        EXPECT_EQ(font.known, c.expected.known) << c.stored;
    }
}

TEST(PatchScene, SizeTexts) {
    const std::pair<double, const char*> cases[] = {
        {0, "0KB"},          {1, "0.01KB"},    {1536, "1.5KB"},
        {1048575, "1024KB"}, {1048576, "1MB"}, {5242881, "5.01MB"},
        {3145728, "3MB"},    {10240, "10KB"},  {1073741824.0, "1024MB"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(PatchScene::getDescStrOfSize(size), text) << size;
}

TEST(PatchScene, FormatPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\\b//c", "a/b/c"},         {"a///b", "a//b"}, {"a////b", "a//b"}, {"\\\\x", "/x"},
        {"plain/path", "plain/path"}, {"", ""},
    };
    for (const auto& [path, formatted] : cases)
        EXPECT_EQ(PatchScene::FormatPath(path), formatted) << path;
}

}  // namespace
}  // namespace velmor
