/*
 * Loads assets by path from two folders, the persistent content folder first and the shipped
 * resources second, and checks caching, asynchronous loads and the refusal of paths that lead
 * outside. The fixture points an engine at two temporary folders and collects log lines through a
 * sink. InsideRoot, tested on its own at the end, raises the same PathOutsideRootError that the
 * loads do.
 */
#include "platform/engine/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/inside_root.h"
#include "platform/engine/log.h"
#include "platform/engine/shader.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_asset.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    ResourcesTest() {
        engine.app().persistentDataPath = content.path().string();
        engine.app().resourcesPath = shipped.path().string();
        Log::SetSink([this](LogType, std::string_view line) { log.emplace_back(line); });
    }
    // The sink captures this and writes to log, so it must be gone before the members are
    // destroyed. The destructor body runs ahead of that.
    ~ResourcesTest() override { Log::SetSink(nullptr); }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Picture(int width, int height) {
        auto png = Texture::Create(width, height)->EncodeToPNG();
        return {png.begin(), png.end()};
    }

    // Both folders are declared before the engine, so they are still on disk while the engine is
    // being destroyed.
    test::TempDir content;
    test::TempDir shipped;
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(ResourcesTest, AssetsOfEachKindComeFromTheContentFolderBeforeTheShellsResources) {
    // Only back.png exists in both folders, and the two copies differ in width so that the test
    // can tell which was read. The others each live in one folder, which shows that the search
    // falls through.
    Write(shipped / "Cards/back.png", Picture(2, 2));
    Write(content / "Cards/back.png", Picture(4, 4));
    Write(shipped / "Cards/front.jpeg", Picture(3, 3));
    Write(shipped / "Texts/rules.json", "{\"rounds\": 3}");
    Write(content / "Shaders/Glow.shader", "glow source");

    auto back = Resources::Load<Texture>("Cards/back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 4) << "the content folder's copy wins";
    EXPECT_EQ(back->name(), "Cards/back");
    EXPECT_EQ(Resources::Load<Texture>("Cards/front")->width(), 3);
    auto sprite = Resources::Load<Sprite>("Cards/back");
    EXPECT_EQ(sprite->texture(), back) << "the sprite shows the cached texture";
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/rules")->text(), "{\"rounds\": 3}");
    auto glow = Shader::Find("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->name(), "Glow");
    EXPECT_EQ(glow->source(), "glow source");
    EXPECT_EQ(Resources::Load("Texts/rules")->typeName(), "TextAsset") << "any kind";
    EXPECT_EQ(Resources::Load("Cards/none"), nullptr);
    EXPECT_EQ(Shader::Find("None"), nullptr);
}

TEST_F(ResourcesTest, LoadedAssetsAreCachedUntilUnloaded) {
    Write(shipped / "icon.png", Picture(2, 2));
    auto first = Resources::Load<Texture>("icon");
    EXPECT_EQ(Resources::Load<Texture>("icon"), first);
    Resources::UnloadAsset(*first);
    EXPECT_NE(Resources::Load<Texture>("icon"), first) << "read again after the unload";

    // The result is dropped at once, leaving the sprite to the cache. The sprite holds its
    // texture, so the texture counts as unused only after the sprite has gone; one call has to
    // clear both.
    Resources::Load<Sprite>("icon");
    first.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedCount(), 0u) << "the sprite, then the texture it held";
}

TEST_F(ResourcesTest, PathsThatLeaveTheFoldersAreRefused) {
    test::TempDir elsewhere;
    Write(elsewhere / "outside.png", Picture(1, 1));
    std::filesystem::create_directory_symlink(elsewhere.path(), content / "link");
    // The second path climbs out only once its dots are resolved. The last two lead to a picture
    // that exists, so what refuses them is the path and not a missing file.
    for (const std::string& path :
         {std::string("../outside"), std::string("a/../../outside"), std::string(""),
          (elsewhere / "outside").string(), std::string("link/outside")})
        EXPECT_THROW(Resources::Load<Texture>(path), PathOutsideRootError) << path;
    // A bad path throws from the call itself instead of being reported to the completion in a
    // later frame.
    EXPECT_THROW(Resources::LoadAsync("../outside", ResourceKind::Texture), PathOutsideRootError);
}

TEST_F(ResourcesTest, AnAsynchronousLoadAnswersInALaterFrame) {
    Write(shipped / "icon.png", Picture(2, 2));
    Write(shipped / "broken.png", "not a picture");
    std::vector<std::string> answers;
    auto icon = Resources::LoadAsync("icon", ResourceKind::Sprite, [&](auto asset) {
        answers.push_back(asset ? asset->typeName() : "null");
    });
    // This load fails and then its completion throws as well. Both are logged, and neither may
    // stop the frame or the other loads.
    auto broken = Resources::LoadAsync("broken", ResourceKind::Texture, [&](auto asset) {
        answers.push_back(asset ? "asset" : "null");
        throw std::runtime_error("the script failed");
    });
    // No completion is given, so this request adds nothing to answers and its result is read from
    // the request itself.
    auto missing = Resources::LoadAsync("missing", ResourceKind::Any);
    EXPECT_FALSE(icon->isDone());
    EXPECT_EQ(icon->progress(), 0.0f);
    engine.RunFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"Sprite", "null"}));
    EXPECT_TRUE(icon->isDone() && broken->isDone() && missing->isDone());
    EXPECT_EQ(icon->asset()->typeName(), "Sprite");
    EXPECT_EQ(missing->asset(), nullptr);
    // Both lines belong to the broken picture. An asset that is not found gives null without a log
    // line.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NE(log.at(0).find("Resources.LoadAsync of broken failed: cannot decode the picture"),
              std::string::npos);
    EXPECT_EQ(log.at(1),
              "The completion of Resources.LoadAsync of broken failed: the script failed");
}

TEST(InsideRoot, KeepsPathsInsideTheirFolder) {
    test::TempDir root;
    std::filesystem::create_directory(root / "inner");
    std::filesystem::create_directory_symlink("/", root / "escape");
    std::string base = root.path().string();
    // Dots may be used as long as the result stays inside, and an absolute path is accepted when
    // it lies under the folder. The folder itself, in its three spellings, is refused. The
    // "-other" case begins with the same characters as the folder, so comparing text prefixes
    // would not be enough, and "escape" is a link that has to be followed.
    struct Case {
        std::string path;
        bool inside;
    } cases[] = {
        {"a.png", true},
        {"inner/../a.png", true},
        {base + "/inner/a.png", true},
        {"../a.png", false},
        {"inner/../../a.png", false},
        {"/etc/passwd", false},
        {base + "-other/a.png", false},
        {"escape/etc/passwd", false},
        {"", false},
        {".", false},
        {base, false},
    };
    for (const Case& c : cases) {
        if (c.inside)
            EXPECT_NO_THROW(InsideRoot(root.path(), c.path, "file")) << c.path;
        else
            EXPECT_THROW(InsideRoot(root.path(), c.path, "file"), PathOutsideRootError) << c.path;
    }
    // The returned path is the resolved one, with dots and links worked out. The file a.png does
    // not exist here, so the check must not depend on that.
    EXPECT_EQ(InsideRoot(root.path(), "inner/../a.png", "file"),
              std::filesystem::weakly_canonical(root / "a.png"));
}

}  // namespace
}  // namespace velmor
