// The download of an update: the downloader, its progress display with the rate
// and the milestones, and the failure page.
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "boot/assets_downloader.h"
#include "boot/free_space.h"
#include "boot/patch_scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace velmor {

namespace {

constexpr double kRateWindowSeconds = 1;
const std::string kMilestonePrefix = "312002::GAME_CLIENT_UPDATE_BEGIN_DOWN_";

std::string PercentText(double percent) {
    return fmt::format("{:.15g}", percent);
}

// The marker a percentage reports: strictly between two tens (the lower one), or
// above 90; none at a round ten or at 10 and below.
// The free space of the folder's file system, asked of its nearest folder that exists
// (the one a failed write was for may not); none when the system cannot tell.
std::optional<uint64_t> FreeSpaceNear(std::filesystem::path folder) {
    while (!std::filesystem::exists(folder) && folder.has_relative_path())
        folder = folder.parent_path();
    try {
        return FreeSpaceOf(folder);
    } catch (const std::exception& e) {
        EngineLog::Warning(std::string("the free space of ") + folder.string() +
                           " is not known, so the download goes on: " + e.what());
        return std::nullopt;
    }
}

std::optional<int> MilestoneFor(double percent) {
    if (percent > 90)
        return 90;
    for (int ten = 10; ten < 90; ten += 10)
        if (percent > ten && percent < ten + 10)
            return ten;
    return std::nullopt;
}

}  // namespace

void PatchScene::StartDownload(const std::string& preUrl) {
    // A removal left by an earlier run may name a file this update brings back.
    WaitForObsoleteRemoval();
    auto object = SceneObject::Create("downloader");
    assetsDownloader = object->AddComponent<AssetsDownloader>();
    assetsDownloader->verifyDigests = contentKeys != nullptr;
    assetsDownloader->SetDownLoads(cacheVersionConfig->platformId, preUrl, downloadPlan_.totalSize,
                                   downloadPlan_.updateList);
    assetsDownloader->droppedInTheWay = downloadPlan_.droppedInTheWay;
    assetsDownloader->StarDownLoad(Guarded([this] { OnLoadAssetsOver(); }), nullptr,
                                   Guarded([this] { OnLoadAssetsUpdate(); }),
                                   Guarded([this] { OnLoadAssetsError(); }));
}

void PatchScene::OnLoadAssetsUpdate() {
    const auto& ui = uiPanel->ui();
    auto label = ui->GetChildAs<UiText>("down_load_label");
    auto bar = ui->GetChildAs<UiProgressBar>("download_bar");
    AssetsDownloader& downloader = *assetsDownloader;

    auto now = static_cast<float>(Time::realtimeSinceStartup());
    if (now - downloader.lastRateTime > kRateWindowSeconds) {
        downloader.lastRateTime = now;
        downloader.rate = downloader.loadedSize - downloader.oldloadSize;
        downloader.oldloadSize = downloader.loadedSize;
    }
    double ratio = std::floor(downloader.loadedSize / downloader.totalSize * 100) / 100;
    double percent = ratio * 100;
    bar->set_value(downloader.loadedSize);
    std::string text = getDescStrOfSize(downloader.loadedSize) + "/" +
                       getDescStrOfSize(downloader.totalSize) + "(" + PercentText(percent) + "%)";
    if (!showLoadingBar) {
        text += "  " + getDescStrOfSize(downloader.rate);
        bar->set_visible(false);
    }
    label->set_text(text);
    ReportMilestones(percent);
}

void PatchScene::ReportMilestones(double percent) {
    if (percent == lastRate)
        return;
    auto report = [&](int milestone) {
        std::string marker = kMilestonePrefix + std::to_string(milestone);
        if (dic.contains(marker))
            return;
        dic[marker] = true;
        Log(marker, "", "log|" + PercentText(percent));
    };
    if (auto milestone = MilestoneFor(percent)) {
        lastRate = percent;
        report(*milestone);
    }
    if (percent > 99) {
        lastRate = percent;
        report(100);
    }
}

// A download that stopped for lack of space says so, and goes on only once the rest fits.
// One that stopped on a file that kept failing its SHA-256 says that it did not verify.
void PatchScene::OnLoadAssetsError() {
    EngineLog::Error("down load assets failed ~");
    const AssetsDownloader& downloader = *assetsDownloader;
    if (!downloader.unverifiedFile.empty()) {
        EngineLog::Error("the file " + downloader.unverifiedFile +
                         " did not match the SHA-256 of the signed manifest four times in a row");
        ShowErrorPage(kUnverifiedCaption, [this] {
            ShowPage(DOWN_LOAD_TIP);
            assetsDownloader->ContinueDownload();
        });
        return;
    }
    std::string folder =
        downloader.outOfSpaceFolder.empty() ? persisUrl : downloader.outOfSpaceFolder;
    if (downloader.outOfSpaceFolder.empty())
        ShowPage(DOWN_LOAD_FAILED);
    else
        SayNoSpace(DOWN_LOAD_FAILED, downloader.totalSize - downloader.loadedSize,
                   FreeSpaceNear(folder).value_or(0));
    confirmAction = [this, folder] {
        if (!FitsOrSay(DOWN_LOAD_FAILED, assetsDownloader->totalSize - assetsDownloader->loadedSize,
                       folder))
            return;
        ShowPage(DOWN_LOAD_TIP);
        assetsDownloader->ContinueDownload();
    };
}

bool PatchScene::FitsOrSay(int page, double bytes, const std::string& folder) {
    auto free = FreeSpaceNear(folder);
    if (!free || bytes <= static_cast<double>(*free))
        return true;
    SayNoSpace(page, bytes, *free);
    return false;
}

void PatchScene::SayNoSpace(int page, double bytes, uint64_t free) {
    std::string needed = getDescStrOfSize(bytes);
    std::string available = getDescStrOfSize(static_cast<double>(free));
    EngineLog::Warning("the update needs " + needed + " and " + available + " is free");
    ShowPage(page, "The update needs " + needed + ", but only " + available +
                       " is free on this device. Free some space, then confirm.");
}

}  // namespace velmor
