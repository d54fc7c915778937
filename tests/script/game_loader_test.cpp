/*
 * Feeds GameLoader real bundle files and follows a picture from url to release. Setting a url asks
 * for the bundle named "Assets.GameRes." plus that url, and the texture appears only once frames
 * have run. The texture's reference count ties loader and AssetBundleManager together: when it
 * falls to zero, the picture, its bundle and the cached bundle loader all go. Picture widths
 * differ between bundles so that a check can tell which one answered.
 */
#include "script/game_loader.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/asset_bundle_writer.h"
#include "platform/engine/texture.h"
#include "script_fixture.h"

namespace velmor::test {
namespace {

// The encoder allocates its result, so the bytes are copied into a vector before STBIW_FREE
// releases it. Png(3, 2) encodes 3 * 2 * 4 = 24 bytes, with 12 bytes to a row.
std::vector<uint8_t> Png(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 90);
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(pixels.data(), width * 4, width, height, 4, &length);
    std::vector<uint8_t> bytes(png, png + length);
    STBIW_FREE(png);
    return bytes;
}

class GameLoaderTest : public ScriptTest {
  protected:
    GameLoaderTest() : manager(*AssetBundleManager::Instance()) {}

    void WritePictureBundle(const std::string& name, int width) {
        WriteAssetBundle(AssetBundleManager::BundleFile(name),
                         {"picture.png", {{"picture.png", AssetKind::Texture, Png(width, 2)}}});
    }
    std::shared_ptr<GameLoader> Loading(const std::string& url) {
        auto loader = std::make_shared<GameLoader>();
        loader->set_url(url);
        return loader;
    }

    AssetBundleManager& manager;
};

TEST_F(GameLoaderTest, APictureComesFromTheBundleNamedExactlyAfterTheUrl) {
    WritePictureBundle("Assets.GameRes.Icons/Sword_01", 3);
    auto loader = Loading("Icons/Sword_01");
    // The request is still pending here: set_url alone delivers nothing.
    EXPECT_EQ(loader->texture(), nullptr);
    RunFrames(3);
    ASSERT_NE(loader->texture(), nullptr);
    EXPECT_EQ(loader->texture()->nativeTexture()->width(), 3);
    EXPECT_EQ(loader->texture()->refCount(), 1);
    EXPECT_TRUE(manager.IsLoaded("Assets.GameRes.Icons/Sword_01"));

    // Only the case differs from the bundle just loaded, so a lookup that ignored case would
    // wrongly succeed.
    auto otherCase = Loading("icons/sword_01");
    RunFrames(3);
    EXPECT_EQ(otherCase->texture(), nullptr);
    EXPECT_TRUE(otherCase->failed());
    EXPECT_TRUE(Logged("load icons/sword_01 failed: this error is from game loader"));
}

// A main asset of the wrong kind is not a failure: the loader holds a texture object that has no
// picture in it, so callers must ask loaded() as well as failed().
TEST_F(GameLoaderTest, ABundleWhoseMainAssetIsNoPictureGivesAnEmptyPicture) {
    WriteAssetBundle(AssetBundleManager::BundleFile("Assets.GameRes.note"),
                     {"note.txt", {{"note.txt", AssetKind::Text, {'h', 'i'}}}});
    auto loader = Loading("note");
    RunFrames(3);
    ASSERT_NE(loader->texture(), nullptr);
    EXPECT_FALSE(loader->texture()->loaded());
    EXPECT_FALSE(loader->failed());
}

TEST_F(GameLoaderTest, APictureHeldByTwoLoadersIsReleasedByTheSecondFree) {
    const std::string bundle = "Assets.GameRes.shared";
    WritePictureBundle(bundle, 3);
    auto first = Loading("shared");
    RunFrames(3);
    auto picture = first->texture();
    ASSERT_NE(picture, nullptr);
    auto second = Loading("shared");
    // Handing the same texture over directly makes both loaders hold one object, which raises its
    // count from 1 to 2.
    second->OnLoadSuccess(picture);
    EXPECT_EQ(picture->refCount(), 2);

    first->Dispose();
    EXPECT_EQ(picture->refCount(), 1);
    EXPECT_TRUE(picture->loaded());
    EXPECT_TRUE(manager.IsLoaded(bundle));
    EXPECT_TRUE(manager.loaderCache().Contains(bundle));

    // An empty url lets go of the picture just as Dispose does, taking the count from 1 to 0.
    second->set_url("");
    EXPECT_EQ(picture->refCount(), 0);
    EXPECT_FALSE(picture->loaded());
    EXPECT_FALSE(manager.IsLoaded(bundle));
    EXPECT_FALSE(manager.loaderCache().Contains(bundle));
}

TEST_F(GameLoaderTest, LateAnswersGoNowhereOnceTheLoaderMovedOn) {
    WritePictureBundle("Assets.GameRes.a", 3);
    WritePictureBundle("Assets.GameRes.b", 5);
    // No frame runs between a request and its withdrawal, so the requests for "a" are still open
    // when the loaders move on.
    auto disposed = Loading("a");
    disposed->Dispose();
    auto cleared = Loading("a");
    cleared->set_url("");
    auto moved = Loading("a");
    moved->set_url("b");
    RunFrames(3);

    EXPECT_EQ(disposed->texture(), nullptr);
    EXPECT_EQ(cleared->texture(), nullptr);
    ASSERT_NE(moved->texture(), nullptr);
    // Width 5 belongs to "b"; 3 would mean that the late answer for "a" had been shown.
    EXPECT_EQ(moved->texture()->nativeTexture()->width(), 5);
    // The bundle of the picture shown stays until that picture is freed.
    EXPECT_TRUE(manager.IsLoaded("Assets.GameRes.b"));
    moved->Dispose();
    EXPECT_FALSE(manager.IsLoaded("Assets.GameRes.b"));
}

}  // namespace
}  // namespace velmor::test
