// The download of an update: the downloader, its progress display with the rate
// and the milestones, and the failure page.
#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "boot/assets_downloader.h"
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
    auto object = SceneObject::Create("downloader");
    assetsDownloader = object->AddComponent<AssetsDownloader>();
    assetsDownloader->SetDownLoads(cacheVersionConfig->platformId, preUrl, downloadPlan_.totalSize,
                                   downloadPlan_.updateList);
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

void PatchScene::OnLoadAssetsError() {
    EngineLog::Error("down load assets failed ~");
    ShowPage(DOWN_LOAD_FAILED);
    confirmAction = [this] {
        ShowPage(DOWN_LOAD_TIP);
        assetsDownloader->ContinueDownload();
    };
}

}  // namespace velmor
