/*
 * Runs one batch of images at a time, from the file cache where it can and over HTTP otherwise.
 * StartDownLoad checks the batch, queues the reads of cached files and starts the first downloads;
 * after that Update drives it, first taking in finished file work and then letting checkLoad start
 * another download or finish the batch. beenLoadedDic marks tasks that need no new download, while
 * beenloadedImgs holds the images really at hand. ClearTasks must come before tasks are added, and
 * both it and SetDownloadCallBacks before the start.
 */
#include "net/image_downloader.h"

#include <asio/thread_pool.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "net/disposal_guard.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/http/coroutine_replacer.h"
#include "platform/http/web_request.h"
#include "platform/settings/settings_store.h"

namespace velmor {

namespace {

constexpr int kDownloadTimeoutSeconds = 5;

bool IsCached(const std::filesystem::path& file) {
    return std::filesystem::is_regular_file(file);
}

}  // namespace

ImageDownloader::ImageDownloader() : _executeOnMainThread(std::make_shared<MainThreadQueue>()) {}

// Cache writes in flight finish before the downloader goes.
ImageDownloader::~ImageDownloader() {
    if (pool_)
        pool_->join();
}

void ImageDownloader::SetDownloadCallBacks(TaskOverCallBack successCallBack,
                                           FailedCallBack failedCallBack, std::string downloadKey) {
    persistentPath = Application::persistentDataPath();
    _successCallBack = std::move(successCallBack);
    _failedCallBack = std::move(failedCallBack);
    _downloadKey = std::move(downloadKey);
}

void ImageDownloader::ClearTasks() {
    downloadTaskList = {};
    beenLoadedDic = {};
    failedDic = {};
    beenloadedImgs = {};
    tasksMade_ = true;
    // Downloads and file work remember the batch number they began with. Raising it makes their
    // late results stale, so the counters can restart at zero without an old result lowering them.
    ++batch_;
    downloading_ = 0;
    cacheWrites_ = 0;
}

void ImageDownloader::AddDownloadTask(const LoadTask& loadTask) {
    if (!tasksMade_)
        throw std::logic_error("ClearTasks must come before AddDownloadTask");
    downloadTaskList.push_back(loadTask);
}

void ImageDownloader::StartDownLoad() {
    CheckCanStart();
    _allLoaded = false;
    isDownloadError = false;
    running_ = true;
    DeleteStaleFiles();
    // With 8 tasks, 2 of them cached, and a limit of 5, pending is 6 and 5 downloads start here.
    // The sixth is started by checkLoad in a later frame, once a download has left room.
    int pending = static_cast<int>(downloadTaskList.size()) - TakeCachedImages();
    int startNum = std::min(maxDownloadNum, pending);
    Log::Info("startNum is " + std::to_string(startNum));
    Log::Info("totalNum is " + std::to_string(pending));
    Log::Info("maxDownloadNum is " + std::to_string(maxDownloadNum));
    for (int i = 0; i < startNum; ++i)
        DownloadAssets();
}

void ImageDownloader::CheckCanStart() const {
    if (!tasksMade_)
        throw std::logic_error("ClearTasks must come before StartDownLoad");
    if (persistentPath.empty())
        throw std::logic_error("SetDownloadCallBacks must come before StartDownLoad");
    std::set<std::string> titles;
    for (const auto& task : downloadTaskList) {
        // Computed for each task, because CachePath rejects a name that leaves the cache and that
        // must happen before the batch has changed anything.
        auto file = CachePath(task.fileName);
        if (!titles.insert(task.title).second)
            throw std::invalid_argument("The image task title \"" + task.title +
                                        "\" is given twice in the batch");
        // Reading the file again would add its image to beenloadedImgs twice and upset the size
        // comparison in checkLoad.
        if (beenLoadedDic.contains(task.title) && IsCached(file))
            throw std::logic_error("The image task \"" + task.title +
                                   "\" is already loaded; call ClearTasks before a new batch");
    }
}

// The previous complete batch's files that this batch no longer has.
void ImageDownloader::DeleteStaleFiles() {
    std::string stored = SettingsStore::Current().GetString(_downloadKey, "");
    std::set<std::string> kept;
    for (const auto& task : downloadTaskList)
        kept.insert(task.fileName);
    size_t start = 0;
    while (start < stored.size()) {
        // For "a.png;b.png;" the ends are 5 and 11, and start then reaches 12, the size, which
        // ends the loop. Without a last separator find gives npos, which min cuts to the size.
        size_t end = std::min(stored.find(';', start), stored.size());
        std::string name = stored.substr(start, end - start);
        start = end + 1;
        if (name.empty() || kept.contains(name))
            continue;
        // Caught per name, so that one rejected name does not keep the remaining ones from being
        // handled.
        try {
            auto file = CachePath(name);
            if (IsCached(file))
                DeleteCached(file);
        } catch (const std::invalid_argument& e) {
            Log::Error(std::string("Not deleting a stored image name: ") + e.what());
        }
    }
}

int ImageDownloader::TakeCachedImages() {
    int cached = 0;
    for (const auto& task : downloadTaskList) {
        if (!IsCached(CachePath(task.fileName)))
            continue;
        // Marked before the read has finished, so that DownloadAssets passes the task over.
        // ReadCached removes the mark if the read fails, which turns the task into a download.
        beenLoadedDic[task.title] = true;
        ReadCached(task);
        ++cached;
    }
    return cached;
}

// Starts one task that is neither at hand nor under way, while there is room.
void ImageDownloader::DownloadAssets() {
    // The limit counts as at least 1 here: with maxDownloadNum at 0 StartDownLoad starts nothing,
    // but checkLoad still works through the list one download at a time.
    if (downloading_ >= std::max(1, maxDownloadNum))
        return;
    auto next =
        std::find_if(downloadTaskList.begin(), downloadTaskList.end(),
                     [this](const LoadTask& task) { return !beenLoadedDic.contains(task.title); });
    if (next != downloadTaskList.end())
        StartDownload(*next);
}

void ImageDownloader::StartDownload(const LoadTask& task) {
    beenLoadedDic[task.title] = true;
    ++downloading_;
    auto request = WebRequest::Get(task.preUrl + task.fileName);
    request->set_timeout(kDownloadTimeoutSeconds);
    // The completion holds the downloader weakly and compares batch numbers, so a result that
    // comes after destruction or ClearTasks is only disposed of.
    CoroutineReplacer::Instance()->AddLoading(
        request, [self = weak_from_this(), batch = batch_, request, task] {
            DisposalGuard dispose(*request);
            auto downloader = std::static_pointer_cast<ImageDownloader>(self.lock());
            if (downloader && !downloader->destroyed() && downloader->batch_ == batch)
                downloader->OnDownloaded(*request, task);
        });
    request->SendWebRequest();
}

void ImageDownloader::OnDownloaded(WebRequest& request, const LoadTask& task) {
    --downloading_;
    long code = request.responseCode();
    if (!request.isNetworkError() && (code == 0 || code == 200)) {
        beenloadedImgs.push_back({task.title, task.fileName, request.data()});
        WriteCached(beenloadedImgs.back());
        return;
    }
    Log::Warning("Image download failed: " + request.url() + ": " +
                 request.error().value_or("response code " + std::to_string(code)));
    // The mark must go before onLoadError, whose retry through DownloadAssets would otherwise pass
    // this task over.
    beenLoadedDic.erase(task.title);
    onLoadError(task.title);
}

void ImageDownloader::onLoadError(const std::string& taskTitle) {
    auto found = failedDic.find(taskTitle);
    if (found == failedDic.end()) {
        failedDic[taskTitle] = 1;
        return;
    }
    // DownloadAssets takes the first unmarked task in list order, which may be another one than
    // the task that just failed.
    if (++found->second < maxFailedNum) {
        DownloadAssets();
        return;
    }
    isDownloadError = true;
    if (_failedCallBack)
        _failedCallBack();
}

void ImageDownloader::checkLoad() {
    if (isDownloadError || _allLoaded)
        return;
    // An empty batch compares 0 with 0 and succeeds in the first frame with an empty list.
    if (beenloadedImgs.size() != downloadTaskList.size()) {
        DownloadAssets();
        return;
    }
    if (cacheWrites_ > 0)
        return;
    StoreFileNames();
    // Set before the callback, which may call ClearTasks and StartDownLoad; setting it afterwards
    // would mark that new batch as finished.
    _allLoaded = true;
    if (_successCallBack)
        _successCallBack(beenloadedImgs);
}

void ImageDownloader::StoreFileNames() {
    std::string names;
    for (const auto& image : beenloadedImgs)
        names += image.fileName + ";";
    SettingsStore::Current().SetString(_downloadKey, names);
}

void ImageDownloader::Update() {
    // Drained first, so that file work finished since the last frame counts in this frame's check,
    // and also without a running batch, because the queue carries log messages too.
    _executeOnMainThread->Drain();
    if (running_)
        checkLoad();
}

void ImageDownloader::OnDestroy() {
    Singleton<ImageDownloader>::OnDestroy();
    if (pool_)
        pool_->join();
}

}  // namespace velmor
