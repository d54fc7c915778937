/*
 * Checks how UI loaders obtain, share and give back what they show, both with a registered loader
 * class and with the standard one. SharedPictureLoader stands in for an external source: setting a
 * url puts the loader on a waiting list, and ArriveAll later hands each waiting loader the picture
 * of its url. Loaders with the same url share one texture, whose reference count decides when it
 * is unloaded. The pictures, the waiting list and the counters are static, so the fixture resets
 * them before and after each test.
 */
#include "platform/ui/ui_loader.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <map>

#include "platform/ui/ui_loader_factory.h"
#include "platform/ui/ui_package.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

namespace velmor::test {
namespace {

// Hands out one shared picture per url, later, as an external source would,
// and frees it the way a reference-counting loader does.
class SharedPictureLoader : public UiLoader {
  public:
    static inline std::map<std::string, std::shared_ptr<UiTexture>> pictures;
    // Plain pointers that do not keep a loader alive, so a test must hold its loaders until
    // ArriveAll has run.
    static inline std::vector<SharedPictureLoader*> waiting;
    static inline std::vector<std::string> unloaded;
    static inline int created = 0;

    SharedPictureLoader() { ++created; }
    static void Reset() {
        pictures.clear();
        waiting.clear();
        unloaded.clear();
        created = 0;
    }
    static void ArriveAll() {
        // The list is emptied before the loop, so a loader that starts another load while arriving
        // joins a new list and does not disturb this one.
        auto arriving = std::exchange(waiting, {});
        for (auto* loader : arriving)
            loader->Arrive();
    }

  protected:
    void LoadExternal() override { waiting.push_back(this); }
    // The count is lowered first, and only the loader that brings it to zero unloads the picture.
    // The url must still be the old one at this point, as it is recorded as the name of what was
    // unloaded.
    void FreeExternal(const std::shared_ptr<UiTexture>& texture) override {
        texture->ReleaseRef();
        if (texture->refCount() > 0)
            return;
        unloaded.push_back(url());
        texture->Unload();
    }

  private:
    void Arrive() {
        // The first loader to arrive creates the picture for its url, and later ones find the same
        // object in the map.
        auto& picture = pictures[url()];
        if (!picture)
            picture = std::make_shared<UiTexture>(
                std::make_shared<Texture>(1, 1, std::vector<uint8_t>(4)));
        ExternalLoadSucceeded(picture);
    }
};

class UiLoaderTest : public UiTest {
  protected:
    UiLoaderTest() { SharedPictureLoader::Reset(); }
    // Runs before the engine in the base fixture is destroyed, so no static picture outlives it.
    ~UiLoaderTest() override { SharedPictureLoader::Reset(); }
};

TEST_F(UiLoaderTest, ARegisteredLoaderClassIsCreatedForEveryLoader) {
    auto standard = UiLoaderFactory::Create();
    EXPECT_TRUE(standard && !std::dynamic_pointer_cast<SharedPictureLoader>(standard));
    UiLoaderFactory::Register<SharedPictureLoader>();
    UiPackage::AddPackage("UI/Demo");
    auto main = UiPackage::CreateObject("Demo", "Main");
    auto icon = main->GetChildAs<SharedPictureLoader>("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "icon");
    EXPECT_NE(std::dynamic_pointer_cast<SharedPictureLoader>(UiLoaderFactory::Create()), nullptr);
    // One was made for the icon while Main was built and one by the direct call above.
    EXPECT_EQ(SharedPictureLoader::created, 2);
    // A null creator brings the standard loader back.
    UiLoaderFactory::SetCreator(nullptr);
    standard = UiLoaderFactory::Create();
    EXPECT_TRUE(standard && !std::dynamic_pointer_cast<SharedPictureLoader>(standard));
}

TEST_F(UiLoaderTest, APictureShownByTwoLoadersIsFreedWithTheSecond) {
    auto first = std::make_shared<SharedPictureLoader>();
    auto second = std::make_shared<SharedPictureLoader>();
    first->set_url("card_7");
    second->set_url("card_7");
    SharedPictureLoader::ArriveAll();
    auto picture = first->texture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(second->texture(), picture);
    EXPECT_EQ(picture->refCount(), 2);

    first->Dispose();
    EXPECT_EQ(picture->refCount(), 1);
    EXPECT_TRUE(picture->loaded());
    EXPECT_TRUE(SharedPictureLoader::unloaded.empty());

    // An empty url gives the picture back just as Dispose does. The count goes from 2 to 1 with
    // the first loader and to 0 here, which unloads it once.
    second->set_url("");
    EXPECT_EQ(picture->refCount(), 0);
    EXPECT_FALSE(picture->loaded());
    EXPECT_EQ(SharedPictureLoader::unloaded, (std::vector<std::string>{"card_7"}));
    EXPECT_EQ(second->texture(), nullptr);
}

TEST_F(UiLoaderTest, ALoaderDisposedBeforeItsPictureArrivesDoesNotTakeIt) {
    auto loader = std::make_shared<SharedPictureLoader>();
    loader->set_url("late");
    loader->Dispose();
    // The disposed loader is still on the waiting list and is offered its picture. It must refuse
    // without adding a reference, or the count would never return to zero.
    SharedPictureLoader::ArriveAll();
    EXPECT_EQ(loader->texture(), nullptr);
    EXPECT_EQ(SharedPictureLoader::pictures["late"]->refCount(), 0);
}

TEST_F(UiLoaderTest, TheDefaultLoaderShowsResourcePicturesAndPackageComponents) {
    int length = 0;
    // Two by two pixels of four bytes each: the first is red and the rest are zero. A row is
    // therefore 8 bytes long, which is the stride passed below.
    uint8_t pixels[4 * 4] = {255, 0, 0, 255};
    unsigned char* png = stbi_write_png_to_mem(pixels, 8, 2, 2, 4, &length);
    WriteResource("Pictures/red.png",
                  std::string(reinterpret_cast<char*>(png), static_cast<size_t>(length)));
    STBIW_FREE(png);

    UiLoader loader;
    loader.set_url("Pictures/red");
    ASSERT_TRUE(loader.texture());
    EXPECT_EQ(loader.texture()->nativeTexture()->width(), 2);
    EXPECT_EQ(loader.texture()->refCount(), 1);
    // Holding the texture here keeps the object alive, so its state can be read after the loader
    // has let go of it.
    auto picture = loader.texture();
    loader.set_url("Pictures/none");
    EXPECT_TRUE(loader.failed());
    // A url that fails to load still frees the picture shown before it.
    EXPECT_FALSE(picture->loaded());

    UiPackage::AddPackage("UI/Demo");
    loader.set_url("ui://Demo/Card");
    ASSERT_TRUE(loader.component());
    EXPECT_EQ(loader.component()->GetChildAs<UiText>("caption")->text(), "main card");
    // A later success clears the failure left by "Pictures/none".
    EXPECT_FALSE(loader.failed());
    loader.set_url("ui://Demo/Nothing");
    EXPECT_TRUE(loader.failed());
    EXPECT_EQ(loader.component(), nullptr);
}

}  // namespace
}  // namespace velmor::test
