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
#include "crypto/crypto_errors.h"
#include "crypto/sha256.h"
#include "platform/base/block_pipeline.h"
#include "platform/base/durability_worker.h"
#include "platform/base/file_error.h"
#include "platform/base/path_inside.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/http/file_download_handler.h"
#include "platform/http/web_request.h"
#include "platform/settings/settings_store.h"

namespace velmor {

namespace {

constexpr int kRequestTimeoutSeconds = 30;
// How often the resume record is brought up to date while files keep finishing.
constexpr std::chrono::milliseconds kResumeCommitInterval{200};

namespace fs = std::filesystem;

// Why the body is not the file the signed manifest states, or "" when it is.
std::string DigestMismatch(Sha256& digest, const std::string& expected) {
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

// A block of a verified body, after it was written to its file.
bool Digest(Sha256& digest, const uint8_t* data, size_t size) {
    try {
        digest.Update(data, size);
    } catch (const CryptoError&) {
        return false;
    }
    return true;
}

// Whether `inner` is `outer` or below it (both lexically normal).
bool IsWithin(const fs::path& outer, const fs::path& inner) {
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first ==
           outer.end();
}

// The record without the given indices (the piece before the first comma kept).
std::string WithoutIndices(const std::string& record, const std::unordered_set<std::string>& gone) {
    size_t comma = record.find(',');
    std::string kept = record.substr(0, comma);
    while (comma != std::string::npos) {
        size_t next = record.find(',', comma + 1);
        std::string piece = record.substr(comma + 1, next - comma - 1);
        if (!gone.contains(piece))
            kept += "," + piece;
        comma = next;
    }
    return kept;
}

}  // namespace

AssetsDownloader::AssetsDownloader() = default;

// The worker's end waits for the batches committed (OnDestroy commits the last one).
AssetsDownloader::~AssetsDownloader() = default;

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
    paths_ = ContentPathChecker(persistentPath);
    pipelineThreads_ = BlockPipeline::HoldThreads();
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
        downloadList.push_back({[this, index] { RecordFinished(index, false); }});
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
    for (int task = 0; task < kTaskCount + kTasksWaiting; ++task)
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
    switch (paths_.Refused(assetPath)) {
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
    request->set_transferLimit(transferLimit_);
    // A longer body stops at once; a shorter one fails the size check.
    request->set_maxBodySize(static_cast<uint64_t>(std::max<int64_t>(entry.size, 1)));
    std::shared_ptr<Sha256> digest = verifyDigests ? std::make_shared<Sha256>() : nullptr;
    std::shared_ptr<FileDownloadHandler> file;
    std::shared_ptr<BlockPipeline> body;
    try {
        file = PrepareFile(entry, assetPath);
        request->set_downloadHandler(file);
        // The pipeline threads write the body (and digest it) as it arrives: the transfer
        // thread only copies each piece once, into the pipeline's blocks.
        BlockPipeline::Consumer write = [file](const uint8_t* data, size_t size) {
            return file->Write(data, size);
        };
        BlockPipeline::Consumer digestBlock;
        if (digest)
            digestBlock = [digest](const uint8_t* data, size_t size) {
                return Digest(*digest, data, size);
            };
        body = std::make_shared<BlockPipeline>(std::move(write), std::move(digestBlock));
        request->set_bodyObserver(body->MakeFeeder(), WebRequest::ObserverRole::WritesTheFile);
        request->SendWebRequest();
    } catch (const std::exception& e) {
        if (IsOutOfSpace(e))
            FailForSpace(index, fs::path(persistentPath + "/" + assetPath).parent_path().string(),
                         e.what());
        else
            FailAttempt(index, assetPath, e.what());
        return;
    }
    std::weak_ptr<Object> self = weak_from_this();
    CoroutineReplacer::Instance()->AddLoading(
        request, [self, this, index, request, file, assetPath, body, digest] {
            auto alive = self.lock();
            if (!alive || destroyed()) {
                request->Dispose();
                return;
            }
            inFlight_.erase(request);
            OnAssetLoaded(index, request, *file, assetPath, *body, digest.get());
        });
    inFlight_.insert(request);
}

// The body's temporary file is made in the file's folder, so the folder must be there
// before the transfer; a dropped file standing where it must be goes first.
std::shared_ptr<FileDownloadHandler> AssetsDownloader::PrepareFile(const ManifestConfig& entry,
                                                                   const std::string& assetPath) {
    ClearDroppedInTheWay(entry, assetPath, DroppedPlace::OnTheWay);
    fs::path savePath = persistentPath + "/" + assetPath;
    MakeFolders(savePath.parent_path());
    return std::make_shared<FileDownloadHandler>(savePath,
                                                 FileDownloadHandler::Finish::KeepTemporary);
}

// Each folder made is an entry of its parent, which the next batch flushes.
void AssetsDownloader::MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;
    MakeFolders(folder.parent_path());
    if (!fs::create_directory(folder, error) && error)
        throw FileError("cannot create the folder " + folder.string() + ": " + error.message(),
                        error);
    Durability().AddFolder(folder.parent_path());
}

void AssetsDownloader::OnAssetLoaded(size_t index, const std::shared_ptr<WebRequest>& request,
                                     FileDownloadHandler& file, const std::string& assetPath,
                                     BlockPipeline& body, Sha256* digest) {
    std::string failure;
    std::string spaceFolder;
    bool unverified = false;
    if (!request->isHttpError() && IsSuccess(*request)) {
        const ManifestConfig& entry = totalList[index];
        failure = CheckedBody(entry, file, body, digest, unverified);
        if (failure.empty()) {
            try {
                ClearDroppedInTheWay(entry, assetPath, DroppedPlace::AtThePlace);
                PlaceAsset(file, assetPath);
            } catch (const std::exception& e) {
                failure = e.what();
                if (IsOutOfSpace(e))
                    spaceFolder = fs::path(file.path()).parent_path().string();
            }
        }
    } else {
        failure = request->error().value_or("HTTP response code " +
                                            std::to_string(request->responseCode()));
        if (IsOutOfSpace(FileError(failure, file.errorCode())))
            spaceFolder = fs::path(file.path()).parent_path().string();
    }
    request->Dispose();
    if (failure.empty())
        FinishAsset(index);
    else if (!spaceFolder.empty())
        FailForSpace(index, spaceFolder, failure);
    else
        FailAttempt(index, assetPath, failure, unverified);
}

// Why the written file is not the entry's, or "" when it is. Checked before the rename,
// so a short or forged file never replaces one.
std::string AssetsDownloader::CheckedBody(const ManifestConfig& entry,
                                          const FileDownloadHandler& file, BlockPipeline& body,
                                          Sha256* digest, bool& unverified) const {
    if (!body.Finish())
        return "the body of " + file.path().string() + " could not be written or digested" +
               (file.error().empty() ? "" : ": " + file.error());
    if (static_cast<int64_t>(file.written()) != entry.size)
        return "received " + std::to_string(file.written()) + " bytes where the manifest states " +
               std::to_string(entry.size);
    if (!digest)
        return "";
    std::string mismatch = DigestMismatch(*digest, entry.sha256);
    unverified = !mismatch.empty();
    return mismatch;
}

void AssetsDownloader::FailForSpace(size_t index, const std::string& folder,
                                    const std::string& reason) {
    taskDic[std::to_string(index)] = false;
    firstUntaken_ = std::min(firstUntaken_, index);
    Log::Warning(reason);
    ReportSpace(folder);
}

void AssetsDownloader::ReportSpace(const std::string& folder) {
    if (isDownloadError)
        return;
    isDownloadError = true;
    outOfSpaceFolder = folder;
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
                                            const std::string& assetPath, DroppedPlace which) {
    auto dropped = droppedInTheWay.find(entry.path);
    if (dropped == droppedInTheWay.end())
        return;
    const fs::path root = persistentPath;
    const fs::path place = (root / assetPath).lexically_normal();
    for (const auto& droppedPath : dropped->second) {
        fs::path file = (root / droppedPath).lexically_normal();
        if (IsWithin(place, file) != (which == DroppedPlace::AtThePlace))
            continue;
        std::error_code error;
        if (fs::symlink_status(file, error).type() == fs::file_type::directory ||
            !ObsoleteFileRemover::RemoveFile(paths_, droppedPath, droppedPath))
            continue;
        auto folder = file.parent_path();
        while (IsWithin(place, folder) && fs::is_empty(folder, error) && fs::remove(folder, error))
            folder = folder.parent_path();
        Durability().AddFolder(folder);
    }
}

// Renamed into place at once; the worker flushes it with the next batch.
void AssetsDownloader::PlaceAsset(FileDownloadHandler& file, const std::string& assetPath) {
    Pause(PausePoint::AssetPending, static_cast<size_t>(loadedNum));
    int fd = file.Place();
    fs::path target = persistentPath + "/" + assetPath;
    Durability().AddFile(fd, target);
    Durability().AddFolder(target.parent_path());
}

void AssetsDownloader::FinishAsset(size_t index) {
    RecordFinished(index, true);
    if (!isDownloadError && loadedNum != static_cast<int>(totalList.size()))
        DownLoadAssets();
}

void AssetsDownloader::RecordFinished(size_t index, bool fetched) {
    std::string key = std::to_string(index);
    ++loadedNum;
    loadedSize += static_cast<double>(totalList[index].size);
    loadedDic[key] = true;
    loadedStr += "," + key;
    if (fetched)
        fetchedSinceCommit_.push_back(index);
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

DurabilityWorker& AssetsDownloader::Durability() {
    if (!durability_)
        durability_ = std::make_unique<DurabilityWorker>(kFlushHelpers);
    return *durability_;
}

// The record is written by the worker once the files of the batch are flushed: after a
// power cut it may lag behind the files on disk, but never runs ahead of them. Its text
// is taken now, so it names only files of this batch and earlier ones.
void AssetsDownloader::CommitResumeRecord() {
    uint64_t number = Durability().CommitBatch(
        [path = cacheSavePath, record = loadedStr] { ReplaceFile(path, record); });
    batches_.push_back({number, static_cast<size_t>(loadedNum), std::move(fetchedSinceCommit_)});
    fetchedSinceCommit_.clear();
    resumeBehind_ = false;
    lastResumeCommit_ = std::chrono::steady_clock::now();
}

void AssetsDownloader::CommitResumeRecordIfDue() {
    bool last = loadedNum >= static_cast<int>(totalList.size());
    if (resumeBehind_ &&
        (last || std::chrono::steady_clock::now() - lastResumeCommit_ >= kResumeCommitInterval))
        CommitResumeRecord();
}

void AssetsDownloader::LearnDurableBatches() {
    if (!durability_)
        return;
    std::error_code code;
    if (auto error = durability_->TakeError(&code)) {
        FailFlush(*error, code);
        return;
    }
    uint64_t durable = durability_->durableBatch();
    while (!batches_.empty() && batches_.front().number <= durable) {
        size_t files = batches_.front().files;
        batches_.pop_front();
        Pause(PausePoint::FilesCommitted, files);
    }
}

// The files not known durable are fetched again: the record of the last durable batch
// still stands, and a new worker takes the next batches.
void AssetsDownloader::FailFlush(const std::string& reason, std::error_code code) {
    Log::Warning("the downloaded files could not be flushed to disk: " + reason);
    std::vector<size_t> notDurable;
    for (const auto& batch : batches_)
        notDurable.insert(notDurable.end(), batch.fetched.begin(), batch.fetched.end());
    notDurable.insert(notDurable.end(), fetchedSinceCommit_.begin(), fetchedSinceCommit_.end());
    batches_.clear();
    fetchedSinceCommit_.clear();
    durability_.reset();
    GiveBack(notDurable);
    resumeBehind_ = false;
    if (IsOutOfSpace(FileError(reason, code))) {
        ReportSpace(persistentPath);
        return;
    }
    if (isDownloadError)
        return;
    isDownloadError = true;
    if (onError)
        onError();
}

void AssetsDownloader::GiveBack(const std::vector<size_t>& indices) {
    std::unordered_set<std::string> keys;
    for (size_t index : indices) {
        std::string key = std::to_string(index);
        keys.insert(key);
        --loadedNum;
        loadedSize -= static_cast<double>(totalList[index].size);
        loadedDic.erase(key);
        taskDic[key] = false;
        firstUntaken_ = std::min(firstUntaken_, index);
    }
    loadedStr = WithoutIndices(loadedStr, keys);
}

// Batches of files found in the resume record only are not waited for: those files were
// durable before the record named them.
bool AssetsDownloader::AllDurable() const {
    return !resumeBehind_ &&
           std::all_of(batches_.begin(), batches_.end(),
                       [](const CommittedBatch& batch) { return batch.fetched.empty(); });
}

void AssetsDownloader::OnDestroy() {
    for (const auto& request : inFlight_)
        request->Dispose();
    inFlight_.clear();
    if (resumeBehind_)
        CommitResumeRecord();
    durability_.reset();
}

void AssetsDownloader::Update() {
    std::vector<DownloadItem> recorded = std::move(downloadList);
    downloadList.clear();
    for (auto& item : recorded)
        item.callBack();
    CommitResumeRecordIfDue();
    LearnDurableBatches();
    if (onLoadUpdate) {
        onLoadUpdate();
        if (loadedNum >= static_cast<int>(totalList.size()) && AllDurable()) {
            onLoadUpdate = nullptr;
            if (onSaveOver)
                onSaveOver();
        }
    }
}

}  // namespace velmor
