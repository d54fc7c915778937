#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "boot/content_path.h"
#include "boot/records/manifest_list.h"
#include "platform/engine/component.h"
#include "platform/http/transfer_limit.h"

namespace velmor {

class BlockPipeline;
class DurabilityWorker;
class FileDownloadHandler;
class Sha256;
class WebRequest;

// The counting of a file found finished in the resume record, waiting for the next frame.
struct DownloadItem {
    std::function<void()> callBack;
};

// Fetches the files of an update list from the resource server into the
// persistent storage, four requests at a time, each file retried three times
// before the user is asked. Each body goes to a temporary file beside its place as it
// arrives; once checked it is renamed into place and handed to a durability worker,
// which flushes the finished files in batches and then rewrites the resume file
// ("donwload_cache.txt", kept with the digest of the list in the settings store) so
// that it names them; a download cut short by the end of the application resumes
// where it stopped. Main thread only, but for the transfers and the worker: requests
// complete through the request pump, and the frame step learns which batches are durable.
class AssetsDownloader : public Component {
  public:
    using Callback = std::function<void()>;

    AssetsDownloader();
    ~AssetsDownloader() override;

    static constexpr int MAX_FAILED_NUM = 3;
    static constexpr int kTaskCount = 4;
    // Sent ahead behind the four, so that a transfer that ends is followed at once by the
    // next, without waiting for a frame of the main thread.
    static constexpr int kTasksWaiting = 4;
    // Threads that flush the files beside the durability worker's own: where the file system
    // flushes the device's cache for each file, flushes issued together are served together
    // (1,000 files of 16 KiB came 5% sooner, 5,000 of 4 KiB 3%, in 16 to 20 runs in turn).
    static constexpr size_t kFlushHelpers = 3;

    // Takes the plan and prepares the resume state: a list with another digest
    // than the stored one starts from an empty resume record.
    void SetDownLoads(const std::string& platfomId, const std::string& preUrl, double totalSize,
                      std::vector<ManifestConfig> assetsList);
    // Starts the tasks: four transfer at once. onSaveOver runs once when every file is saved and
    // durable, and the resume record names them all; onLoadUpdate every frame until then; onError
    // when a file failed four times in a row, could not be written for lack of space, or when a
    // batch of files could not be flushed; onDownloadOver is never called.
    void StarDownLoad(Callback onSaveOver, Callback onDownloadOver, Callback onLoadUpdate,
                      Callback onError);
    // After an error: starts the tasks again, the failed file first.
    void ContinueDownload();

    static bool IsSuccess(const WebRequest& request);
    // The digest that ties a resume record to its list: MD5 of the md5 values (each
    // followed by its sha256, when the entry has one) in order. A verified list has a
    // digest of its own, so it never resumes from files that an unverified run kept.
    static std::string ListDigest(const std::vector<ManifestConfig>& assetsList,
                                  bool verified = false);

    std::string loadCatchFile = "donwload_cache.txt";
    std::string downloadListKey = "download_list_key_";
    std::string loadedStr = "";
    std::unordered_map<std::string, bool> loadedDic;
    std::unordered_map<std::string, int> failedDic;
    std::unordered_map<std::string, bool> taskDic;
    Callback onSaveOver;
    Callback onLoadUpdate;
    Callback onError;
    static inline int loadedNum = 0;
    std::string preUrl = "";
    std::string platfomId = "";
    std::string persistentPath = "";
    double loadedSize = 0;
    double totalSize = 0;
    double oldloadSize = 0;
    float lastRateTime = 0;
    double rate = 0;
    bool isDownloadError = false;
    // Each file must also have the sha256 of its entry, computed as its bytes arrive; a
    // file that has not is a failed attempt and never replaces the stored one. Set before
    // SetDownLoads.
    bool verifyDigests = false;
    // The path of the file whose fourth failure in a row was a wrong SHA-256, or empty.
    std::string unverifiedFile;
    // The folder of a file that could not be written (or flushed) for lack of space, or
    // empty. Such a failure ends the download at once (trying again cannot help) and
    // reports onError.
    std::string outOfSpaceFolder;
    std::vector<ManifestConfig> totalList;
    std::string cacheSavePath = "";
    // Run all in the next frame step: a long record must not hold the tasks back.
    std::vector<DownloadItem> downloadList;
    // By entry path: the dropped files (asset paths) to clear before that entry is written
    // (DownloadPlan::droppedInTheWay).
    std::map<std::string, std::vector<std::string>> droppedInTheWay;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // The files a commit of the resume record names, waiting for their flush.
    struct CommittedBatch {
        uint64_t number = 0;
        // The files finished when it was committed, all named by its record.
        size_t files = 0;
        // The indices fetched in this run since the batch before.
        std::vector<size_t> fetched;
    };
    // Which of the dropped files in an entry's way go: those where its folder must be
    // (before the transfer, whose temporary file is made there), or those at or below
    // its place (just before the rename).
    enum class DroppedPlace { OnTheWay, AtThePlace };

    void StartTasks();
    void DownLoadAssets();
    // Clears the way for the file and makes its folders; throws when it cannot.
    std::shared_ptr<FileDownloadHandler> PrepareFile(const ManifestConfig& entry,
                                                     const std::string& assetPath);
    void MakeFolders(const std::filesystem::path& folder);
    void OnAssetLoaded(size_t index, const std::shared_ptr<WebRequest>& request,
                       FileDownloadHandler& file, const std::string& assetPath, BlockPipeline& body,
                       Sha256* digest);
    std::string CheckedBody(const ManifestConfig& entry, const FileDownloadHandler& file,
                            BlockPipeline& body, Sha256* digest, bool& unverified) const;
    void ClearDroppedInTheWay(const ManifestConfig& entry, const std::string& assetPath,
                              DroppedPlace which);
    void PlaceAsset(FileDownloadHandler& file, const std::string& assetPath);
    void QueueRecordedFiles();
    void FinishAsset(size_t index);
    // The finishing steps without starting the next task.
    void RecordFinished(size_t index, bool fetched);
    void FailAttempt(size_t index, const std::string& assetPath, const std::string& reason,
                     bool unverified = false);
    void FailAsset(size_t index, bool unverified);
    void FailForSpace(size_t index, const std::string& folder, const std::string& reason);
    void ReportSpace(const std::string& folder);
    void WriteResumeFile() const;
    DurabilityWorker& Durability();
    void CommitResumeRecord();
    void CommitResumeRecordIfDue();
    void LearnDurableBatches();
    void FailFlush(const std::string& reason, std::error_code code);
    void GiveBack(const std::vector<size_t>& indices);
    bool AllDurable() const;
    void ReadResumeFile();

    // Every index below it is taken, so the search for a free one starts here.
    size_t firstUntaken_ = 0;
    // Finished files are made durable in batches: the resume record is committed (the
    // worker flushes the batch's files, then writes it) at most every
    // kResumeCommitInterval while files keep finishing, and always when the last file is
    // finished and when the downloader ends.
    bool resumeBehind_ = false;
    std::chrono::steady_clock::time_point lastResumeCommit_{};
    std::vector<size_t> fetchedSinceCommit_;
    // Committed and not yet known durable, oldest first.
    std::deque<CommittedBatch> batches_;
    std::unique_ptr<DurabilityWorker> durability_;
    // The pipeline threads that write (and digest) the bodies, held while downloading.
    std::shared_ptr<const void> pipelineThreads_;
    std::shared_ptr<const TransferLimit> transferLimit_ =
        std::make_shared<TransferLimit>(kTaskCount);
    // Requests sent and not yet completed; a destroyed downloader cancels them.
    std::unordered_set<std::shared_ptr<WebRequest>> inFlight_;
    // What the files may be written as, below persistentPath (set when the download starts).
    ContentPathChecker paths_{""};
};

}  // namespace velmor
