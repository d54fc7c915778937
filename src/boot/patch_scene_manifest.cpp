// The manifest comparison and the download prompt.
#include <filesystem>
#include <memory>

#include "boot/answer_verification.h"
#include "boot/assets_downloader.h"
#include "boot/md5_digest.h"
#include "boot/patch_scene.h"
#include "crypto/crypto_errors.h"
#include "platform/base/read_whole_file.h"
#include "platform/http/web_request.h"
#include "platform/ui/ui_component.h"

namespace velmor {

namespace {

constexpr int kManifestTimeoutSeconds = 10;
// Far above what a manifest of the content needs; a longer answer is a failed request.
constexpr uint64_t kManifestAnswerLimit = uint64_t{64} << 20;
constexpr const char* kSizePlaceholder = "#num#";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string PatchScene::CalculateMD5Hash(const std::string& input) {
    return Md5Hex(ToAsciiReplacingOthers(input), HexCase::Upper);
}

void PatchScene::OnCheckManifest(const std::string& manifestUrl, const std::string& preUrl) {
    std::string path = persisUrl + "/" + VersionConfig::manifestName;
    EngineLog::Info(path);
    if (!std::filesystem::exists(path)) {
        EngineLog::Error("Does not found local manifest file.");
        return;
    }
    auto local = ParseRecord<ManifestList>(ReadWholeFile(path), path).assetsList;
    EngineLog::Info("local manifest load success");
    std::string remoteUrl = manifestUrl + "/" + VersionConfig::manifestName;
    EngineLog::Info("remote manifestUrl is " + remoteUrl);
    Log("OnCheckManifest", "manifest", remoteUrl);
    auto request = WebRequest::Get(remoteUrl);
    request->set_timeout(kManifestTimeoutSeconds);
    request->set_maxBodySize(kManifestAnswerLimit);
    SendGuarded(request, [this, local = std::move(local), manifestUrl, preUrl](WebRequest& answer) {
        OnRemoteManifestLoaded(answer, local, manifestUrl, preUrl);
    });
}

void PatchScene::OnRemoteManifestLoaded(WebRequest& request,
                                        const std::vector<ManifestConfig>& local,
                                        const std::string& manifestUrl, const std::string& preUrl) {
    long code = request.responseCode();
    if (request.isNetworkError() || (code != 0 && code != 200)) {
        OnRemoteManifestFailed(manifestUrl, preUrl);
        return;
    }
    EngineLog::Info("remote manifest load success");
    currentDownloadFailedNum = 0;
    const auto& body = request.data();
    remoteManifestStr.assign(body.begin(), body.end());
    auto retry = [this, manifestUrl, preUrl] {
        ShowPage(CHECK_VERSION);
        OnCheckManifest(manifestUrl, preUrl);
    };
    try {
        auto remote = ParseRecord<ManifestList>(
            contentKeys ? VerifiedAnswer(*contentKeys, SignedKind::Manifest, request)
                        : remoteManifestStr,
            request.url());
        if (contentKeys)
            RequireManifestFor(remote, remoteVersionValue);
        downloadPlan_ = DownloadPlan::Compute(local, remote.assetsList);
    } catch (const SignatureError& e) {
        RefuseAnswer("manifest", request, e.what(), kUnverifiedCaption, retry);
        return;
    } catch (const std::exception& e) {
        RefuseAnswer("manifest", request, e.what(),
                     "The list of updates from the server is not valid.", retry);
        return;
    }
    needDeleteList = downloadPlan_.needDeleteList;
    EngineLog::Info("on check remote manifest over !");
    if (downloadPlan_.totalSize == 0) {
        UpdateVersionAndManifest();
        OnStartGame();
        return;
    }
    ShowDownloadPrompt(preUrl);
}

void PatchScene::OnRemoteManifestFailed(const std::string& manifestUrl, const std::string& preUrl) {
    ++currentDownloadFailedNum;
    EngineLog::Warning("failed num " + std::to_string(currentDownloadFailedNum));
    if (currentDownloadFailedNum <= MAX_DOWN_LOAD_NUM) {
        OnCheckManifest(manifestUrl, preUrl);
        return;
    }
    EngineLog::Error("on load remote manifest error");
    ShowPage(CHECK_MANIFEST_ERROR);
    currentDownloadFailedNum = 0;
    confirmAction = [this, manifestUrl, preUrl] {
        OnCheckManifest(manifestUrl, preUrl);
        ShowPage(CHECK_VERSION);
    };
}

void PatchScene::ShowDownloadPrompt(const std::string& preUrl) {
    std::string sizeText = getDescStrOfSize(downloadPlan_.totalSize);
    EngineLog::Info("need download size is " + sizeText);
    auto started = std::make_shared<bool>(false);
    confirmAction = [this, preUrl, started] {
        if (*started || !FitsOrSay(GET_VERSION, downloadPlan_.totalSize, persisUrl))
            return;
        *started = true;
        const auto& ui = uiPanel->ui();
        auto bar = ui->GetChildAs<UiProgressBar>("download_bar");
        ui->GetChildAs<UiText>("down_load_label")->set_text("");
        bar->set_value(0);
        bar->set_max(downloadPlan_.totalSize);
        ShowPage(DOWN_LOAD_TIP);
        if (!showLoadingBar)
            bar->set_visible(false);
        After(0.5, [this, preUrl] { StartDownload(preUrl); });
    };
    if (FitsOrSay(GET_VERSION, downloadPlan_.totalSize, persisUrl))
        ShowPage(GET_VERSION);
    auto title = uiPanel->ui()->GetChildAs<UiComponent>("tip_window")->GetChildAs<UiText>("title");
    title->set_text(ReplaceAll(title->text(), kSizePlaceholder, sizeText));
}

}  // namespace velmor
