#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/main_thread_queue.h"
#include "platform/engine/singleton.h"

namespace asio {
class thread_pool;
}

namespace velmor {

class WebRequest;

// Fetches a batch of images for the scripts and keeps them in a file cache under the
// writable data directory. Cached images are read on a small worker pool, the others
// are downloaded (at most maxDownloadNum at a time) and written to the cache there;
// every pool result comes back to the main thread through the downloader's own queue.
// When every image of the batch is at hand and its cache writes are done, the success
// callback gets all of them, and the batch's file names are stored under the script's
// settings key, so that the next batch deletes the cached files it no longer has.
//
// A download fails on a network error, the 5 s time-out or a response code other than
// 0 or 200; the first failure of a task only counts it, the next frame sends it again,
// the second failure sends it again at once, and the third ends the batch with the
// failure callback. File names are relative paths that must stay inside the cache.
class ImageDownloader : public Singleton<ImageDownloader> {
  public:
    struct LoadTask {
        std::string title;     // the task's key, unique within a batch
        std::string preUrl;    // the download address is preUrl followed by fileName
        std::string fileName;  // relative path of the image, also below the cache root
    };
    struct OverTask {
        std::string title;
        std::string fileName;
        std::vector<uint8_t> srouceByte;
    };
    using TaskOverCallBack = std::function<void(std::vector<OverTask> overTaskList)>;
    using FailedCallBack = std::function<void()>;

    ImageDownloader();
    ~ImageDownloader() override;

    // Takes the writable data directory as the cache root; must come before StartDownLoad.
    void SetDownloadCallBacks(TaskOverCallBack successCallBack, FailedCallBack failedCallBack,
                              std::string downloadKey);
    // Starts a new batch with empty collections; what the previous batch still has
    // under way is dropped when it finishes.
    void ClearTasks();
    void AddDownloadTask(const LoadTask& loadTask);
    // Throws before touching anything when the batch cannot run: no ClearTasks or
    // SetDownloadCallBacks before it, a file name that leaves the cache, a title given
    // twice, or a cached task that a previous start of the same batch already holds.
    void StartDownLoad();

    // How many downloads of a batch run at once.
    static inline int maxDownloadNum = 5;
    int maxFailedNum = 3;
    bool isDownloadError = false;
    std::string persistentPath;

    std::vector<LoadTask> downloadTaskList;
    std::map<std::string, bool> beenLoadedDic;  // cached, under way or downloaded
    std::map<std::string, int> failedDic;       // failures per title
    std::vector<OverTask> beenloadedImgs;       // in the order in which they became ready

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void CheckCanStart() const;
    void DeleteStaleFiles();
    int TakeCachedImages();
    void DownloadAssets();
    void StartDownload(const LoadTask& task);
    void OnDownloaded(WebRequest& request, const LoadTask& task);
    void onLoadError(const std::string& taskTitle);
    void checkLoad();
    void StoreFileNames();

    void ReadCached(const LoadTask& task);
    void WriteCached(const OverTask& image);
    void DeleteCached(const std::filesystem::path& file);
    void RunOnPool(std::function<void()> work);
    std::filesystem::path CachePath(const std::string& fileName) const;

    bool _allLoaded = false;
    TaskOverCallBack _successCallBack;
    FailedCallBack _failedCallBack;
    std::string _downloadKey;
    // Filled by pool work items, drained by the frame step.
    std::shared_ptr<MainThreadQueue> _executeOnMainThread;

    bool tasksMade_ = false;  // the collections exist once ClearTasks has run
    bool running_ = false;    // a batch was started: the frame step checks it
    uint64_t batch_ = 0;      // counts ClearTasks; results of an older batch are dropped
    int downloading_ = 0;     // downloads of this batch under way
    int cacheWrites_ = 0;     // cache writes of this batch not yet on disk
    std::unique_ptr<asio::thread_pool> pool_;
};

}  // namespace velmor
