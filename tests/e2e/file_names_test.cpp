// Content files whose names hold characters with a meaning in addresses (a space, "%",
// "?", "+", "&", non-ASCII letters) arrive from nginx and from the development
// publisher under their own names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "boot/assets_downloader.h"
#include "e2e/nginx_server.h"
#include "e2e/velmor_program.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/settings/settings_store.h"
#include "publisher/dev_publisher.h"
#include "support/loopback_server.h"
#include "support/poll.h"
#include "support/temp_dir.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// "#" separates folders in a manifest path, so "odd#100%.bin" is the file 100%.bin in the folder
// odd. "%41" is there because decoding it once too often would turn it into "A".
const std::vector<std::string> kManifestPaths = {
    "odd dir#a b.bin", "odd#100%.bin",      "odd#%41.bin",           "odd#what?.bin",
    "odd#a+b.bin",     "odd#this&that.bin", "odd#café ünï 漢字.bin", "odd#~tilde-_.bin",
};

// Turns the manifest form into the path on disk. Every "#" becomes a slash, so no file name here
// can hold a "#" of its own.
std::string SlashPath(std::string manifestPath) {
    std::replace(manifestPath.begin(), manifestPath.end(), '#', '/');
    return manifestPath;
}

// One test parameter: a label and the function that starts that server. The shared_ptr<void> lets
// both server types be held the same way; it remembers the real type's destructor, so releasing it
// ends the server properly.
struct ServerKind {
    const char* name;
    // Serves the server folder; gives the address of its "res" folder.
    std::string (*start)(const fs::path& folder, const fs::path& work,
                         std::shared_ptr<void>& running);

    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
    friend void PrintTo(const ServerKind& kind, std::ostream* out) { *out << kind.name; }
};

std::string StartNginx(const fs::path& folder, const fs::path& work,
                       std::shared_ptr<void>& running) {
    int port = UnusedLoopbackPort();
    running = std::make_shared<NginxServer>(work / "nginx", folder, port);
    return "http://127.0.0.1:" + std::to_string(port) + "/res";
}

std::string StartPublisher(const fs::path& folder, const fs::path&,
                           std::shared_ptr<void>& running) {
    PublisherOptions options;
    options.root = folder;
    auto publisher = std::make_shared<DevPublisher>(options);
    publisher->Start();
    running = publisher;
    // The address is read only after Start has run.
    return publisher->baseUrl() + "/res";
}

class FileNames : public ::testing::TestWithParam<ServerKind> {
  protected:
    void SetUp() override {
        // The engine's data path must point here before the test starts a downloader, as the files
        // are expected under it.
        fs::create_directories(storage);
        engine.app().persistentDataPath = storage.string();
        SettingsStore::Open(dir / "settings.db");
        for (const auto& path : kManifestPaths) {
            fs::path file = dir / "server" / "res" / SlashPath(path);
            fs::create_directories(file.parent_path());
            // The stream is a temporary that closes with this statement, so file_size on the next
            // line sees the full length.
            std::ofstream(file, std::ios::binary) << "body of " << path;
            // The third value is a made-up text, not a digest of the body; the test compares the
            // bodies itself.
            list.push_back({path, static_cast<int64_t>(fs::file_size(file)), "md5 of " + path});
        }
    }
    void TearDown() override { SettingsStore::Close(); }

    // Must stay the first member: storage is built from it, and members go in reverse order, so
    // the engine is gone before the folder is.
    TempDir dir;
    fs::path storage = dir / "storage";
    Engine engine{ClockMode::Virtual};
    std::vector<ManifestConfig> list;
};

TEST_P(FileNames, ArriveUnderTheirOwnNames) {
    std::shared_ptr<void> running;
    std::string resourceUrl;
    // Starting nginx throws when it is not installed or does not come up; the catch makes that a
    // test failure with its message.
    try {
        resourceUrl = GetParam().start(dir / "server", dir.path(), running);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    int saved = 0, errors = 0;
    auto downloader = SceneObject::Create("downloader")->AddComponent<AssetsDownloader>();
    downloader->SetDownLoads("10000", resourceUrl, 0, list);
    downloader->StarDownLoad([&] { ++saved; }, nullptr, [] {}, [&] { ++errors; });
    // Each poll runs an engine frame to move the download on. Waiting for either counter lets an
    // error end the wait at once.
    ASSERT_TRUE(PollUntil([&] { return saved > 0 || errors > 0; }, [&] { engine.RunFrame(); }));
    EXPECT_EQ(errors, 0);
    for (const auto& path : kManifestPaths)
        EXPECT_EQ(ReadFile(storage / SlashPath(path)), "body of " + path) << path;
}

// The last argument names each instance after its server, as in
// Servers/FileNames.ArriveUnderTheirOwnNames/Nginx.
INSTANTIATE_TEST_SUITE_P(Servers, FileNames,
                         ::testing::Values(ServerKind{"Nginx", StartNginx},
                                           ServerKind{"DevPublisher", StartPublisher}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmor::test
