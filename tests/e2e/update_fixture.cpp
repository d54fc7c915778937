/*
 * Sets up an installed version 1.0.0 on disk and a loopback server that offers 1.0.1, with
 * failures and delays that a test can choose. The server's handlers run on its own threads and
 * share the remote list, the file map and the counters with the test under updateMutex_. Content
 * requests pass through ServeFile, which sleeps on changed_ until enough requests have gathered
 * and the file is not held. The destructor wakes those sleepers and waits for them before the
 * members go.
 */
#include "e2e/update_fixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <utility>

#include "boot/md5_digest.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_text.h"

namespace velmor::test {

namespace fs = std::filesystem;

const char* UpdateTest::kNewVersion = "1.0.1";

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void StoreIntSettings(const fs::path& data, const std::map<std::string, int64_t>& values) {
    fs::create_directories(data);
    auto& store = SettingsStore::Open(data / SettingsStore::kFileName);
    for (const auto& [key, value] : values)
        store.SetInt(key, value);
    SettingsStore::Close();
}

namespace {

std::string AssetPathOf(std::string manifestPath) {
    // Manifest paths separate folders with '#', while storage and URLs use '/': "pack#f0.ab"
    // becomes "pack/f0.ab".
    std::replace(manifestPath.begin(), manifestPath.end(), '#', '/');
    return manifestPath;
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

UpdateTest::UpdateTest() {
    AnswerVersion({200, std::string(R"({"VersionId":")") + kNewVersion + R"(","ManifestUrl":")" +
                            server.Url("/manifest") + R"(","ResourceUrl":")" + server.Url("/res") +
                            R"(","ServerListUrl":"http://servers/list","ServerGroup":"g1"})"});
    server.Get("/manifest/manifest", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(updateMutex_);
        response.set_header("Connection", "close");
        // Failures are used up before the one-time text: after FailManifest(2) and
        // AnswerManifestOnce, the answers are 500, 500, the text, and then the real list.
        if (manifestFailuresLeft_ > 0) {
            --manifestFailuresLeft_;
            response.status = 500;
            return;
        }
        if (auto once = std::exchange(manifestOnce_, std::nullopt)) {
            response.set_content(*once, "application/json");
            return;
        }
        // Built anew for each request, so entries added after the server started are included.
        ManifestList list{remoteList_};
        response.set_content(WriteRecord(list), "application/json");
    });
    server.Get("/res/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        ServeFile(request.matches[1], response);
    });
}

UpdateTest::~UpdateTest() {
    // The server's handler threads use the members below, and the server ends after
    // them: stop the shell's requests, let held answers go and wait until no
    // handler is left in ServeFile.
    shell.reset();
    std::unique_lock lock(updateMutex_);
    ending_ = true;
    changed_.notify_all();
    // The wait gives up the mutex so that handlers can proceed. A handler lowers concurrent_ but
    // keeps the mutex until it returns, so this cannot continue while the last one still reads
    // remoteFiles_.
    changed_.wait(lock, [&] { return concurrent_ == 0; });
}

void UpdateTest::ServeFile(const std::string& assetPath, httplib::Response& response) {
    response.set_header("Connection", "close");
    std::unique_lock lock(updateMutex_);
    maxConcurrent_ = std::max(maxConcurrent_, ++concurrent_);
    // With the default count of 0 the first request opens the gate. After GatherRequests(4) three
    // requests sleep and the fourth wakes them; the gate then stays open until GatherRequests is
    // called again.
    if (concurrent_ >= gatherCount_)
        gathered_ = true;
    changed_.notify_all();
    // Waits end with the test at the latest; the deadline only guards a broken test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The file is looked up at each wake, since ReleaseFile may have changed it meanwhile. An
    // unknown path is not held, but it still waits for the gathering.
    changed_.wait_until(lock, deadline, [&] {
        auto file = remoteFiles_.find(assetPath);
        bool held = file != remoteFiles_.end() && file->second.held;
        return ending_ || (gathered_ && !held);
    });
    --concurrent_;
    changed_.notify_all();
    auto file = remoteFiles_.find(assetPath);
    if (file == remoteFiles_.end()) {
        response.status = 404;
        return;
    }
    // Counted down after the wait, so a held file can still fail once released. With failuresLeft
    // = 2 the third request gets the body.
    if (file->second.failuresLeft > 0) {
        --file->second.failuresLeft;
        response.status = 500;
        return;
    }
    response.set_content(file->second.body, "application/octet-stream");
}

void UpdateTest::InstallContent(const std::map<std::string, std::string>& files,
                                const std::string& mainScript) {
    WritePackage("1.0.0", {{"Main.lua.txt", mainScript}});
    WriteStoredContent("1.0.0", {{"Main.lua.txt", mainScript}});
    ManifestList local;
    for (const auto& [path, body] : files) {
        // Size and digest come from the very body written to disk, so the local manifest agrees
        // with the stored files.
        local.assetsList.push_back({path, static_cast<int64_t>(body.size()), Md5Of(body)});
        WriteFile(data / AssetPathOf(path), body);
    }
    WriteFile(data / "manifest", WriteRecord(local));
    StoreIntSettings(data, {{"10000_1.0.0", 1}});
}

void UpdateTest::AddRemoteFile(const std::string& manifestPath, const std::string& body,
                               int failuresLeft) {
    std::lock_guard lock(updateMutex_);
    // The manifest entry keeps the '#' path, while the served file is keyed by its '/' path.
    // Adding the same path twice lists it twice but replaces the body.
    remoteList_.push_back({manifestPath, static_cast<int64_t>(body.size()), Md5Of(body)});
    remoteFiles_[AssetPathOf(manifestPath)] = {body, failuresLeft, false};
}

void UpdateTest::AddRemoteEntry(const ManifestConfig& entry) {
    std::lock_guard lock(updateMutex_);
    remoteList_.push_back(entry);
}

std::string UpdateTest::RemoteManifestText() const {
    // Uses the same WriteRecord call as the manifest handler, so a test can compare a saved
    // manifest byte for byte.
    std::lock_guard lock(updateMutex_);
    return WriteRecord(ManifestList{remoteList_});
}

void UpdateTest::AnswerManifestOnce(std::string text) {
    std::lock_guard lock(updateMutex_);
    manifestOnce_ = std::move(text);
}

void UpdateTest::FailManifest(int times) {
    std::lock_guard lock(updateMutex_);
    manifestFailuresLeft_ = times;
}

void UpdateTest::GatherRequests(int count) {
    std::lock_guard lock(updateMutex_);
    gatherCount_ = count;
    gathered_ = false;
}

void UpdateTest::HoldFile(const std::string& assetPath) {
    std::lock_guard lock(updateMutex_);
    // Takes the '/' path of a file that AddRemoteFile has registered; at() throws for any other.
    // No wake is needed, because holding a file cannot end a wait.
    remoteFiles_.at(assetPath).held = true;
}

void UpdateTest::ReleaseFile(const std::string& assetPath) {
    std::lock_guard lock(updateMutex_);
    remoteFiles_.at(assetPath).held = false;
    changed_.notify_all();
}

int UpdateTest::maxConcurrentFiles() const {
    std::lock_guard lock(updateMutex_);
    return maxConcurrent_;
}

std::string UpdateTest::StoredFile(const std::string& assetPath) const {
    return ReadWholeFile(data / assetPath);
}

std::string UpdateTest::TitleText() const {
    auto tipWindow = Controller()->uiPanel->ui()->GetChildAs<UiComponent>("tip_window");
    return tipWindow->GetChildAs<UiText>("title")->text();
}

std::string UpdateTest::LabelText() const {
    return Controller()->uiPanel->ui()->GetChildAs<UiText>("down_load_label")->text();
}

std::string UpdateTest::Md5Of(const std::string& body) {
    return Md5Hex(body, HexCase::Lower);
}

}  // namespace velmor::test
