/*
 * Tests the way of a bundle from the writer through the file to the manager's callbacks. The
 * fixture points the engine's data path at a temporary folder, collects log lines and drives
 * frames by hand, since answers arrive in a later frame than the request. Good bundles come from
 * WriteAssetBundle, while WriteRawZip builds damaged ones that the writer would refuse. Failures
 * reach the caller as a null bundle, with the reason in the log, so tests look at both.
 */
#include "platform/bundles/asset_bundle_manager.h"

#include <gtest/gtest.h>
#include <zip.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>

#include "platform/bundles/asset_bundle_writer.h"
#include "platform/engine/shader.h"
#include "platform/engine/text_asset.h"
#include "platform/engine/texture.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

// Encodes a real PNG in memory so that the loader's decoder has something valid to read. All four
// channels of the pixels are 200.
std::vector<uint8_t> Png(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
    int length = 0;
    // The second argument is the length of a row in bytes; rows are packed, so a width of 3 gives
    // 12.
    unsigned char* png = stbi_write_png_to_mem(pixels.data(), width * 4, width, height, 4, &length);
    std::vector<uint8_t> bytes(png, png + length);
    // stb allocated the buffer with its own macro, so it is released by the matching one once the
    // bytes are copied.
    STBIW_FREE(png);
    return bytes;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Writes a ZIP with the given entries as they are, bypassing the writer's checks.
void WriteRawZip(const std::filesystem::path& file,
                 const std::vector<std::pair<std::string, std::string>>& entries) {
    // zip_open creates the file but not its folder.
    std::filesystem::create_directories(file.parent_path());
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // ASSERT macros return from this function alone; the calling test goes on and fails in its own
    // checks.
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it as late as
        // zip_close, so entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

class AssetBundleTest : public ::testing::Test {
  protected:
    AssetBundleTest() {
        // Bundle files are looked up below this path, so it is set before a test writes or loads
        // one.
        engine.app().persistentDataPath = data.path().string();
        Log::SetSink([this](LogType, std::string_view line) { log.emplace_back(line); });
        manager = AssetBundleManager::Instance();
    }
    // The sink captures this fixture, so it is taken out before the log is destroyed.
    ~AssetBundleTest() override { Log::SetSink(nullptr); }

    // Writes a bundle of two assets to the place where the manager looks for this name. The
    // picture, 3 by 2 pixels, is the main asset.
    void WriteTextureBundle(const std::string& name) {
        WriteAssetBundle(AssetBundleManager::BundleFile(name),
                         {"icon.png",
                          {{"icon.png", AssetKind::Texture, Png(3, 2)},
                           {"note.txt", AssetKind::Text, Bytes("hi")}}});
    }

    // Loads by asset name and runs frames until the answer comes.
    std::shared_ptr<AssetBundleInfo> Load(const std::string& name) {
        bool answered = false;
        std::shared_ptr<AssetBundleInfo> result;
        manager->LoadAsset(name, [&](std::shared_ptr<AssetBundleInfo> info) {
            answered = true;
            result = std::move(info);
        });
        // Answers come with a frame, so frames run until the callback fires. The limit of five
        // turns a lost answer into a failed check instead of an endless loop.
        for (int frame = 0; frame < 5 && !answered; ++frame)
            engine.RunFrame();
        EXPECT_TRUE(answered) << name;
        return result;
    }

    bool Logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const auto& line) { return line.find(part) != std::string::npos; });
    }

    // Members are destroyed in reverse order, so the folder outlives the engine that uses it.
    TempDir data;
    Engine engine;
    std::vector<std::string> log;
    AssetBundleManager* manager = nullptr;
};

TEST_F(AssetBundleTest, InitializeCreatesTheFolderAndCompletesInALaterFrame) {
    bool done = false;
    manager->Initialize([&] { done = true; });
    EXPECT_TRUE(std::filesystem::is_directory(data / "AssetBundles"));
    // The folder is made at once, but the callback waits for a frame, so callers can rely on it
    // not running inside Initialize.
    EXPECT_FALSE(done);
    engine.RunFrame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(manager->isInitialized());
}

TEST_F(AssetBundleTest, ABundleLoadsByAssetNameInALaterFrameWithItsMainAsset) {
    WriteTextureBundle("Assets.GameRes.icon_7");
    engine.RunFrame();
    bool answered = false;
    std::shared_ptr<AssetBundleInfo> loaded;
    manager->LoadAsset("Assets.GameRes.icon_7", [&](std::shared_ptr<AssetBundleInfo> info) {
        answered = true;
        loaded = std::move(info);
    });
    // The request returns before the answer exists, though its loader is already in the cache,
    // where a second request for the same name can find it.
    EXPECT_FALSE(answered);
    EXPECT_TRUE(manager->loaderCache().Contains("Assets.GameRes.icon_7"));
    engine.RunFrame();
    ASSERT_TRUE(answered);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->mainAssetName, "icon.png");
    EXPECT_EQ(loaded->kind, AssetKind::Texture);
    // The cast gives null if the picture was loaded as another kind of asset, which the next check
    // reports.
    auto texture = std::dynamic_pointer_cast<Texture>(loaded->mainAsset);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<TextAsset>(loaded->assets.at("note.txt"))->text(), "hi");
    EXPECT_TRUE(manager->IsLoaded("Assets.GameRes.icon_7"));
}

TEST_F(AssetBundleTest, LoadsByPathRunByPriorityAndShareOneLoader) {
    WriteAssetBundle(
        AssetBundleManager::BundleFile("shaders/fade"),
        {"fade.shader", {{"fade.shader", AssetKind::Shader, Bytes("void main() {}")}}});
    WriteTextureBundle("low");
    std::vector<std::string> order;
    std::shared_ptr<AssetBundleInfo> shader, again;
    manager->LoadBundle("low", 0, [&](auto) { order.push_back("low"); });
    // Asked for second but with priority 5, so it answers before low with priority 0; one frame is
    // enough for both.
    manager->LoadBundle("shaders/fade.bundle", 5, [&](auto info) {
        order.push_back("fade");
        shader = info;
    });
    // The path without the extension means the same bundle. It joins the loader already waiting
    // and so gets the very same object, not an equal one.
    manager->LoadBundle("shaders/fade", 0, [&](auto info) { again = info; });
    engine.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"fade", "low"}));
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader, again);
    EXPECT_EQ(shader->kind, AssetKind::Shader);
    EXPECT_EQ(std::dynamic_pointer_cast<Shader>(shader->mainAsset)->source(), "void main() {}");
}

TEST_F(AssetBundleTest, AMissingBundleAnswersNothingAndIsLoggedByName) {
    EXPECT_EQ(Load("Assets.GameRes.nowhere"), nullptr);
    EXPECT_TRUE(Logged("asset bundle Assets.GameRes.nowhere not found"));
    // A failed load must not stay in the loader cache, where it would stand in the way of a later
    // attempt.
    EXPECT_FALSE(manager->loaderCache().Contains("Assets.GameRes.nowhere"));
}

TEST_F(AssetBundleTest, DamagedBundlesAnswerNothingAndAreLoggedByName) {
    // A valid index for the two cases with a forbidden entry name, so that this name is the one
    // thing wrong with them.
    const std::string index =
        R"({"format": 1, "main": "a.txt", "assets": [{"name": "a.txt", "kind": "text"}]})";
    // write puts a damaged bundle at the given path; reason is a piece of text that the log must
    // hold after the load.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage", [](const auto& file) { std::ofstream(file) << "not a zip at all"; },
         "not a readable ZIP"},
        {"no_index",
         [](const auto& file) {
             WriteRawZip(file, {{"a.txt", "x"}});
         },
         "no entry bundle.json"},
        {"bad_index",
         [](const auto& file) {
             WriteRawZip(file, {{"bundle.json", "{"}});
         },
         "not a JSON object"},
        {"format_text",
         [](const auto& file) {
             // The format is the text "1" where the number 1 is expected, so the type counts as
             // well as the value.
             WriteRawZip(file, {{"bundle.json", R"({"format": "1", "main": "a", "assets": []})"}});
         },
         "unknown format"},
        {"no_main",
         [](const auto& file) {
             // The index is well formed, but main names b while the list of assets is empty.
             WriteRawZip(file, {{"bundle.json", R"({"format": 1, "main": "b", "assets": []})"}});
         },
         "main asset b is not among"},
        {"bad_kind",
         [](const auto& file) {
             WriteRawZip(
                 file,
                 {{"bundle.json",
                   R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "sound"}]})"},
                  {"a", "x"}});
         },
         "unknown asset kind"},
        {"bad_picture",
         [](const auto& file) {
             WriteRawZip(
                 file,
                 {{"bundle.json",
                   R"({"format": 1, "main": "a.png", "assets": [{"name": "a.png", "kind": "texture"}]})"},
                  {"a.png", "not a png"}});
         },
         "cannot decode the picture a.png"},
        {"climbing",
         [&](const auto& file) {
             // The index does not mention the third entry, yet it spoils the bundle: entry names
             // are checked whether they are listed or not.
             WriteRawZip(file, {{"bundle.json", index}, {"a.txt", "x"}, {"../evil", "x"}});
         },
         "\"../evil\" is refused"},
        {"absolute",
         [&](const auto& file) {
             WriteRawZip(file, {{"bundle.json", index}, {"a.txt", "x"}, {"/etc/evil", "x"}});
         },
         "\"/etc/evil\" is refused"},
        {"truncated",
         [](const auto& file) {
             WriteAssetBundle(file, {"a.png", {{"a.png", AssetKind::Texture, Png(64, 64)}}});
             // A ZIP keeps its directory at the end, so the first half of the file cannot even be
             // opened.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         },
         "not a readable ZIP"},
        {"corrupted",
         [](const auto& file) {
             std::string noise;
             // 7919 leaves 15 when divided by 26, so the text runs a, p, e and so on through all
             // 26 letters before it repeats.
             for (int i = 0; i < 4000; ++i)
                 noise.push_back(static_cast<char>('a' + (i * 7919 % 26)));
             WriteAssetBundle(file, {"a.txt", {{"a.txt", AssetKind::Text, Bytes(noise)}}});
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // Overwriting one byte in the middle keeps the size of the file, unlike the truncated
             // case. The expected reason is the name of the asset that fails.
             bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
             bytes.put('\xff');
         },
         "a.txt"},
    };
    // The garbage case writes with a plain ofstream, which does not create folders.
    std::filesystem::create_directories(data / "AssetBundles");
    for (const auto& c : cases) {
        // Emptied for each case, so that lines from the one before cannot satisfy the checks.
        log.clear();
        c.write(AssetBundleManager::BundleFile(c.name));
        EXPECT_EQ(Load(c.name), nullptr) << c.name;
        EXPECT_TRUE(Logged(std::string("asset bundle ") + c.name + " is damaged")) << c.name;
        EXPECT_TRUE(Logged(c.reason)) << c.name << ": " << (log.empty() ? "" : log.back());
    }
}

TEST_F(AssetBundleTest, NamesThatLeaveTheBundleFolderAreRefused) {
    std::filesystem::create_directories(data / "AssetBundles");
    // A real bundle lies outside the folder, so a null answer for this name means that it was
    // refused and not that the file was missing.
    WriteTextureBundle("../outside");
    // The third name climbs out only after going into a folder first, so looking at the start of a
    // name is not enough.
    for (const char* name : {"../outside", "/etc/passwd", "a/../../outside", ""}) {
        log.clear();
        EXPECT_EQ(Load(name), nullptr) << name;
        EXPECT_TRUE(Logged("asset bundle name refused")) << name;
    }
}

TEST_F(AssetBundleTest, RemovedBundlesAreReadAgainAndTheCacheCanBeEmptied) {
    WriteTextureBundle("Assets.GameRes.card");
    auto first = Load("Assets.GameRes.card");
    ASSERT_TRUE(first);
    // A loaded bundle answers from memory.
    std::filesystem::remove(AssetBundleManager::BundleFile("Assets.GameRes.card"));
    // The file is gone, so getting the same pointer proves that nothing was read again.
    EXPECT_EQ(Load("Assets.GameRes.card"), first);

    // Loaders and loaded bundles are kept apart: this drops the loader, and RemoveBundle then
    // drops the bundle. After both, a load goes back to the disk and finds no file.
    EXPECT_TRUE(manager->loaderCache().Remove("Assets.GameRes.card"));
    EXPECT_FALSE(manager->loaderCache().Contains("Assets.GameRes.card"));
    manager->RemoveBundle("Assets.GameRes.card");
    EXPECT_FALSE(manager->IsLoaded("Assets.GameRes.card"));
    EXPECT_EQ(Load("Assets.GameRes.card"), nullptr);

    WriteTextureBundle("one");
    WriteTextureBundle("two");
    ASSERT_TRUE(Load("one") && Load("two"));
    manager->RemoveAllBundles();
    EXPECT_FALSE(manager->IsLoaded("one") || manager->IsLoaded("two"));
    // RemoveAllBundles empties the loader cache too, which the test above had to do separately for
    // a single bundle.
    EXPECT_EQ(manager->loaderCache().size(), 0u);
}

TEST_F(AssetBundleTest, ACallbackThatThrowsDoesNotStopTheOthers) {
    WriteTextureBundle("shared");
    int answered = 0;
    // Registered first, so its exception comes before the second callback has been served.
    manager->LoadAsset("shared", [](auto) { throw std::runtime_error("script failed"); });
    // Adds one only for an answer that carries a bundle; a null answer would leave the sum at 0.
    manager->LoadAsset("shared", [&](auto info) { answered += info != nullptr; });
    engine.RunFrame();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(Logged("script failed"));
}

TEST(AssetBundleWriter, RefusesWhatTheFormatDoesNotAllowAndLeavesNoPartialFile) {
    TempDir folder;
    auto file = folder / "b.bundle";
    // In order: a name that climbs, an absolute name, a name used twice, the name reserved for the
    // index, and a main asset missing from the list.
    const AssetBundleContents refused[] = {
        {"a", {{"../a", AssetKind::Text, {}}}},
        {"a", {{"/a", AssetKind::Text, {}}}},
        {"a", {{"a", AssetKind::Text, {}}, {"a", AssetKind::Text, {}}}},
        {"bundle.json", {{"bundle.json", AssetKind::Text, {}}}},
        {"b", {{"a", AssetKind::Text, {}}}},
    };
    for (const auto& contents : refused)
        EXPECT_THROW(WriteAssetBundle(file, contents), std::invalid_argument);
    // An empty folder shows that the refused writes left neither the bundle nor a temporary
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    WriteAssetBundle(file, {"a", {{"a", AssetKind::Text, Bytes("x")}}});
    EXPECT_TRUE(std::filesystem::exists(file));
    // The successful write must leave the bundle as the one entry, with no temporary beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace velmor::test
