// First-run copy: clearing the content folders of persistent storage and
// copying the packaged files out of the package.
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "boot/first_run_durability.h"
#include "boot/patch_scene.h"
#include "platform/base/copy_file.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

std::string JoinPath(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

}  // namespace

std::string PatchScene::FormatPath(const std::string& path) {
    std::string forward;
    forward.reserve(path.size());
    for (char c : path)
        forward += c == '\\' ? '/' : c;
    std::string result;
    result.reserve(forward.size());
    for (size_t i = 0; i < forward.size(); ++i) {
        if (forward[i] == '/' && i + 1 < forward.size() && forward[i + 1] == '/')
            ++i;
        result += forward[i];
    }
    return result;
}

void PatchScene::ClearAndCopyAssets() {
    EngineLog::Info("first time in game, copy assets");
    ShowPage(UMCOMPRES);
    After(0.5, [this] {
        try {
            CopyAssets();
        } catch (const std::exception& e) {
            EngineLog::Error(std::string("first-run copy failed: ") + e.what());
            ShowCopyError();
        }
    });
}

void PatchScene::CopyAssets() {
    loadTasks.clear();
    loadedNum = 0;
    copyFailed_ = false;
    firstRunDurability_ = std::make_shared<FirstRunDurability>();
    firstRunCommitted_ = false;
    for (const auto& name : copyFileList) {
        std::string source = JoinPath(Application::streamingAssetsPath(), name);
        std::string target = JoinPath(Application::persistentDataPath(), name);
        EngineLog::Info("fromFile " + source);
        EngineLog::Info("toFile " + target);
        loadTasks.emplace_back(source, target);
    }
    ClearPersistentPath();
    StartLoadLocalFile();
}

void PatchScene::ClearPersistentPath() {
    static const std::string_view kCleared[] = {"version", "manifest", "LuaPath.zip",
                                                "AssetBundles", "LuaPath"};
    WaitForObsoleteRemoval();
    for (const auto& entry : fs::directory_iterator(Application::persistentDataPath())) {
        // The entry's own name decides, never the path of the storage root above it.
        std::string name = entry.path().filename().string();
        bool cleared = false;
        for (auto part : kCleared)
            cleared = cleared || name.find(part) != std::string::npos;
        if (cleared)
            fs::remove_all(entry.path());
    }
}

void PatchScene::StartLoadLocalFile() {
    EngineLog::Info("on start load ~~~~~~~~~");
    for (size_t i = 0; i < loadTasks.size(); ++i)
        CopyByWebRequest(static_cast<int>(i));
}

// The packaged files are plain files here: each is copied inside the kernel, into a
// temporary file renamed over the target, so a half-copied file never has the name. The
// copies go to the first run's durability; an archive does not, as it is removed once
// extracted and the copy is redone if the run ends before.
void PatchScene::CopyByWebRequest(int taskIndex) {
    const auto& [source, target] = loadTasks[static_cast<size_t>(taskIndex)];
    EngineLog::Info("fromPath " + source);
    try {
        OpenFile copy = CopyFileInto(source, target);
        std::string name = std::filesystem::path(target).filename().string();
        if (std::find(extractList.begin(), extractList.end(), name) == extractList.end())
            firstRunDurability_->AddFile(copy.Release(), target);
    } catch (const std::exception& e) {
        copyFailed_ = true;
        EngineLog::Error("copy failed " + source + ": " + e.what());
    }
    if (++loadedNum != static_cast<int>(loadTasks.size()))
        return;
    if (copyFailed_) {
        ShowCopyError();
        return;
    }
    EngineLog::Info("all loaded ~~~~~~");
    extractTime = static_cast<float>(Time::realtimeSinceStartup());
    ExtractFile();
}

void PatchScene::ShowCopyError() {
    ShowErrorPage("The game files could not be unpacked.", [this] { ClearAndCopyAssets(); });
}

}  // namespace velmor
