#include "boot/assets_downloader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "boot/asset_path.h"
#include "boot/asset_url.h"
#include "boot/content_path.h"
#include "boot/free_space.h"
#include "boot/md5_digest.h"
#include "boot/obsolete_file_remover.h"
#include "boot/patch_scene.h"
#include "boot/pause_points.h"
#include "crypto/streaming_sha256.h"
#include "platform/base/path_inside.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/http/web_request.h"
#include "platform/settings/settings_store.h"

namespace velmor {

namespace {

constexpr int kRequestTimeoutSeconds = 30;
// How often the resume record is brought up to date while files keep finishing.
constexpr std::chrono::milliseconds kResumeCommitInterval{200};

// Why the body is not the file the signed manifest states, or "" when it is.
std::string DigestMismatch(StreamingSha256& digest, const std::string& expected) {
    std::string sha256;
    try {
        sha256 = digest.HexDigest();
    } catch (const std::exception& e) {
        return std::string("the SHA-256 of the received file is not known: ") + e.what();
    }
    if (sha256 == expected)
        return "";
    return "the SHA-256 of the received file is " + sha256 + " where the signed manifest states " +
           expected;
}

}  // namespace

std::string AssetsDownloader::ListDigest(const std::vector<ManifestConfig>& assetsList,
                                         bool verified) {
    std::string digests = verified ? "verified:" : "";
    for (const auto& entry : assetsList)
        digests += entry.md5 + entry.sha256;
    return Md5Hex(digests, HexCase::Lower);
}

bool AssetsDownloader::IsSuccess(const WebRequest& request) {
    return !request.isNetworkError() &&
           (request.responseCode() == 0 || request.responseCode() == 200);
}

void AssetsDownloader::SetDownLoads(const std::string& platfomIdValue,
                                    const std::string& preUrlValue, double totalSizeValue,
                                    std::vector<ManifestConfig> assetsList) {
    totalList = std::move(assetsList);
    totalSize = totalSizeValue;
    preUrl = preUrlValue;
    platfomId = platfomIdValue;
    loadedNum = 0;

    std::string digest = ListDigest(totalList, verifyDigests);
    Log::Info("current donwload list md5 is " + digest);
    auto& settings = SettingsStore::Current();
    std::string key = downloadListKey + platfomId;
    std::string storedDigest = settings.GetString(key, "");
    cacheSavePath = Application::persistentDataPath() + "/" + loadCatchFile;

    if (!settings.HasKey(key) || storedDigest != digest) {
        // The empty record goes to disk before the key names the new list: a kill in
        // between must not leave the old list's indices under the new digest.
        loadedStr = "";
        WriteResumeFile();
        settings.SetString(key, digest);
        return;
    }
    if (std::filesystem::exists(cacheSavePath))
        ReadResumeFile();
}

void AssetsDownloader::ReadResumeFile() {
    loadedStr = ReadWholeFile(cacheSavePath);
    std::string_view rest = loadedStr;
    while (true) {
        size_t comma = rest.find(',');
        loadedDic[std::string(rest.substr(0, comma))] = true;
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
}

void AssetsDownloader::WriteResumeFile() const {
    ReplaceFile(cacheSavePath, loadedStr);
}

void AssetsDownloader::StarDownLoad(Callback onSaveOverCall, Callback /*onDownloadOver*/,
                                    Callback onLoadUpdateCall, Callback onErrorCall) {
    onSaveOver = std::move(onSaveOverCall);
    onLoadUpdate = std::move(onLoadUpdateCall);
    onError = std::move(onErrorCall);
    persistentPath = Application::persistentDataPath();
    if (verifyDigests)
        digestThreads_ = StreamingSha256::HoldThreads();
    PatchScene::Log("312000::GAME_CLIENT_UPDATE_BEGIN_DOWN", "90", "log|StarDownLoad");
    QueueRecordedFiles();
    StartTasks();
}

// The files of the resume record take no task: they are all counted in the next frame,
// while the tasks fetch the others from the start.
void AssetsDownloader::QueueRecordedFiles() {
    for (size_t index = 0; index < totalList.size(); ++index) {
        std::string key = std::to_string(index);
        if (!loadedDic.contains(key))
            continue;
        bool& taken = taskDic[key];
        if (taken)
            continue;
        taken = true;
        downloadList.push_back({[this, index] { RecordFinished(index); }});
    }
}

void AssetsDownloader::ContinueDownload() {
    Log::Info("on continue download ~~~~");
    isDownloadError = false;
    outOfSpaceFolder.clear();
    unverifiedFile.clear();
    StartTasks();
}

void AssetsDownloader::StartTasks() {
    for (int task = 0; task < kTaskCount; ++task)
        DownLoadAssets();
}

void AssetsDownloader::DownLoadAssets() {
    if (isDownloadError)
        return;
    size_t index = firstUntaken_;
    while (index < totalList.size() && taskDic[std::to_string(index)])
        ++index;
    firstUntaken_ = index;
    if (index >= totalList.size())
        return;
    taskDic[std::to_string(index)] = true;
    const ManifestConfig& entry = totalList[index];
    std::string assetPath = ToAssetPath(entry.path);
    switch (RefusedContentPath(persistentPath, assetPath)) {
        case ContentPathRefusal::OutsideRoot:
            FailAttempt(index, assetPath,
                        "the path " + entry.path + " leaves the storage root; nothing is fetched");
            return;
        case ContentPathRefusal::ShellFile:
            FailAttempt(index, assetPath,
                        "the path " + entry.path +
                            " names one of the shell's own files; nothing is fetched");
            return;
        case ContentPathRefusal::None:
            break;
    }
    auto request = WebRequest::Get(AssetUrl(preUrl, assetPath));
    request->set_timeout(kRequestTimeoutSeconds);
    std::shared_ptr<StreamingSha256> digest;
    if (verifyDigests) {
        // The digest reads the body where it lies, which the largest body keeps in place.
        digest = std::make_shared<StreamingSha256>();
        request->set_maxBodySize(static_cast<uint64_t>(std::max<int64_t>(entry.size, 1)));
        request->set_bodyObserver(digest->MakeFeeder());
    }
    std::weak_ptr<Object> self = weak_from_this();
    CoroutineReplacer::Instance()->AddLoading(
        request, [self, this, index, request, assetPath, digest] {
            auto alive = self.lock();
            if (!alive || destroyed()) {
                request->Dispose();
                return;
            }
            inFlight_.erase(request);
            OnAssetLoaded(index, request, assetPath, digest.get());
        });
    inFlight_.insert(request);
    request->SendWebRequest();
}

void AssetsDownloader::OnAssetLoaded(size_t index, const std::shared_ptr<WebRequest>& request,
                                     const std::string& assetPath, StreamingSha256* digest) {
    std::string failure;
    bool outOfSpace = false;
    bool unverified = false;
    if (!request->isHttpError() && IsSuccess(*request)) {
        const auto& bytes = request->data();
        const ManifestConfig& entry = totalList[index];
        if (static_cast<int64_t>(bytes.size()) != entry.size) {
            failure = "received " + std::to_string(bytes.size()) +
                      " bytes where the manifest states " + std::to_string(entry.size);
        } else if (digest) {
            // Checked before the file is written, so a forged file never replaces one.
            failure = DigestMismatch(*digest, entry.sha256);
            unverified = !failure.empty();
        }
        if (failure.empty()) {
            try {
                ClearDroppedInTheWay(entry, assetPath);
                SaveAsset(assetPath, bytes);
            } catch (const std::exception& e) {
                failure = e.what();
                outOfSpace = IsOutOfSpace(e);
            }
        }
    } else {
        failure = request->error().value_or("HTTP response code " +
                                            std::to_string(request->responseCode()));
    }
    request->Dispose();
    if (failure.empty())
        FinishAsset(index);
    else if (outOfSpace)
        FailForSpace(index, assetPath, failure);
    else
        FailAttempt(index, assetPath, failure, unverified);
}

void AssetsDownloader::FailForSpace(size_t index, const std::string& assetPath,
                                    const std::string& reason) {
    taskDic[std::to_string(index)] = false;
    firstUntaken_ = std::min(firstUntaken_, index);
    Log::Warning(reason);
    if (isDownloadError)
        return;
    isDownloadError = true;
    outOfSpaceFolder =
        std::filesystem::path(persistentPath + "/" + assetPath).parent_path().string();
    if (onError)
        onError();
}

// Gives the index back and counts the failure.
void AssetsDownloader::FailAttempt(size_t index, const std::string& assetPath,
                                   const std::string& reason, bool unverified) {
    taskDic[std::to_string(index)] = false;
    firstUntaken_ = std::min(firstUntaken_, index);
    Log::Warning("Loading assets failed " + preUrl + "/" + assetPath);
    Log::Warning(reason);
    FailAsset(index, unverified);
}

// A dropped file where this one needs a folder goes first; so does one below this one's
// place, with the folders that it leaves empty, up to this place.
void AssetsDownloader::ClearDroppedInTheWay(const ManifestConfig& entry,
                                            const std::string& assetPath) const {
    auto dropped = droppedInTheWay.find(entry.path);
    if (dropped == droppedInTheWay.end())
        return;
    const std::filesystem::path root = persistentPath;
    const std::filesystem::path place = (root / assetPath).lexically_normal();
    auto withinPlace = [&](const std::filesystem::path& folder) {
        return std::mismatch(place.begin(), place.end(), folder.begin(), folder.end()).first ==
               place.end();
    };
    for (const auto& droppedPath : dropped->second) {
        std::filesystem::path file = (root / droppedPath).lexically_normal();
        std::error_code error;
        if (std::filesystem::symlink_status(file, error).type() ==
                std::filesystem::file_type::directory ||
            !ObsoleteFileRemover::RemoveFile(root, droppedPath, droppedPath))
            continue;
        for (auto folder = file.parent_path(); withinPlace(folder); folder = folder.parent_path())
            if (!std::filesystem::is_empty(folder, error) ||
                !std::filesystem::remove(folder, error))
                break;
    }
}

void AssetsDownloader::SaveAsset(const std::string& assetPath,
                                 const std::vector<uint8_t>& bytes) const {
    std::filesystem::path savePath = persistentPath + "/" + assetPath;
    PendingFile file(savePath, bytes, {.durability = Durability::None, .createFolders = true});
    Pause(PausePoint::AssetPending, static_cast<size_t>(loadedNum));
    file.Replace();
}

void AssetsDownloader::FinishAsset(size_t index) {
    RecordFinished(index);
    if (!isDownloadError && loadedNum != static_cast<int>(totalList.size()))
        DownLoadAssets();
}

void AssetsDownloader::RecordFinished(size_t index) {
    std::string key = std::to_string(index);
    ++loadedNum;
    loadedSize += static_cast<double>(totalList[index].size);
    loadedDic[key] = true;
    loadedStr += "," + key;
    resumeBehind_ = true;
    CommitResumeRecordIfDue();
    failedDic[key] = 0;
}

void AssetsDownloader::FailAsset(size_t index, bool unverified) {
    int& failures = failedDic[std::to_string(index)];
    ++failures;
    if (failures <= MAX_FAILED_NUM) {
        DownLoadAssets();
        return;
    }
    isDownloadError = true;
    failures = 0;
    unverifiedFile = unverified ? totalList[index].path : "";
    if (onError)
        onError();
}

// The files are flushed before the record that names them: after a power cut the
// record may lag behind the files on disk, but never runs ahead of them.
void AssetsDownloader::CommitResumeRecord() {
    SyncFileSystem(persistentPath);
    WriteResumeFile();
    resumeBehind_ = false;
    lastResumeCommit_ = std::chrono::steady_clock::now();
    Pause(PausePoint::FilesCommitted, static_cast<size_t>(loadedNum));
}

void AssetsDownloader::CommitResumeRecordIfDue() {
    if (resumeBehind_ &&
        std::chrono::steady_clock::now() - lastResumeCommit_ >= kResumeCommitInterval)
        CommitResumeRecord();
}

void AssetsDownloader::OnDestroy() {
    for (const auto& request : inFlight_)
        request->Dispose();
    inFlight_.clear();
    if (resumeBehind_)
        CommitResumeRecord();
}

void AssetsDownloader::Update() {
    std::vector<DownloadItem> recorded = std::move(downloadList);
    downloadList.clear();
    for (auto& item : recorded)
        item.callBack();
    CommitResumeRecordIfDue();
    if (onLoadUpdate) {
        onLoadUpdate();
        if (loadedNum >= static_cast<int>(totalList.size())) {
            if (resumeBehind_)
                CommitResumeRecord();
            onLoadUpdate = nullptr;
            if (onSaveOver)
                onSaveOver();
        }
    }
}

}  // namespace velmor
