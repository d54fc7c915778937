#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include <exception>
#include <utility>

#include "net/image_downloader.h"
#include "platform/base/path_inside.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/log.h"

// The downloader's file work: each item runs on the pool and hands what it found to
// the main thread through the downloader's queue, tagged with its batch.
namespace velmor {

namespace {

constexpr int kPoolThreads = 2;

// The batch's success waits for its images to be on disk; they are the user's own.
constexpr FileWriteOptions kCacheWrite{
    .durability = Durability::Data, .mode = 0600, .createFolders = true};

}  // namespace

std::filesystem::path ImageDownloader::CachePath(const std::string& fileName) const {
    return PathInside(persistentPath, fileName, "image file name");
}

void ImageDownloader::RunOnPool(std::function<void()> work) {
    if (!pool_)
        pool_ = std::make_unique<asio::thread_pool>(kPoolThreads);
    asio::post(*pool_, std::move(work));
}

// A cached file that cannot be read is downloaded instead.
void ImageDownloader::ReadCached(const LoadTask& task) {
    RunOnPool([queue = _executeOnMainThread, file = CachePath(task.fileName), task, batch = batch_,
               this] {
        try {
            OverTask image{task.title, task.fileName, ReadWholeFileBytes(file)};
            queue->Enqueue([this, batch, image = std::move(image)]() mutable {
                if (batch == batch_)
                    beenloadedImgs.push_back(std::move(image));
            });
        } catch (const std::exception& e) {
            queue->Enqueue([this, batch, title = task.title, reason = std::string(e.what())] {
                Log::Error("Could not read a cached image, downloading it: " + reason);
                if (batch == batch_)
                    beenLoadedDic.erase(title);
            });
        }
    });
}

// The image is already at hand; a failed write only costs a download next time.
void ImageDownloader::WriteCached(const OverTask& image) {
    ++cacheWrites_;
    RunOnPool([queue = _executeOnMainThread, file = CachePath(image.fileName),
               bytes = image.srouceByte, batch = batch_, this] {
        std::string failure;
        try {
            ReplaceFile(file, bytes, kCacheWrite);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        queue->Enqueue([this, batch, failure = std::move(failure)] {
            if (!failure.empty())
                Log::Error("Could not write a cached image: " + failure);
            if (batch == batch_)
                --cacheWrites_;
        });
    });
}

void ImageDownloader::DeleteCached(const std::filesystem::path& file) {
    RunOnPool([queue = _executeOnMainThread, file] {
        std::error_code error;
        if (!std::filesystem::remove(file, error) && error)
            queue->Enqueue([file, reason = error.message()] {
                Log::Error("Could not delete the cached image " + file.string() + ": " + reason);
            });
    });
}

}  // namespace velmor
