#include "crypto/streaming_sha256.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

#include "crypto/crypto_errors.h"
#include "crypto/sha256.h"

namespace velmor {

// One digest. The arriving side alone touches the piece not yet handed over (`span`) and
// `thread`; the lock guards `pending` and `failed`, and orders the digest threads' updates
// of `digest` before the owner's end of it.
struct StreamingSha256::Feed {
    Sha256 digest;
    std::mutex mutex;
    std::condition_variable read;
    size_t pending = 0;
    bool failed = false;

    const uint8_t* spanStart = nullptr;
    size_t spanSize = 0;
    std::shared_ptr<DigestThread> thread;

    void Add(const std::shared_ptr<Feed>& self, const uint8_t* data, size_t size);
    void HandSpan(const std::shared_ptr<Feed>& self);
    void WaitRead() {
        std::unique_lock lock(mutex);
        read.wait(lock, [&] { return pending == 0; });
    }
};

// A digest thread. Only digests hold one, never the thread itself, so it is never joined
// from itself.
class StreamingSha256::DigestThread {
  public:
    // The next of the digest threads in turn, started when it is not running. The
    // registry is never destroyed, so a transfer that ends while the process does finds it.
    static std::shared_ptr<DigestThread> Shared() {
        struct Registry {
            std::mutex mutex;
            std::array<std::weak_ptr<DigestThread>, kDigestThreads> threads;
            size_t next = 0;
        };
        static auto* registry = new Registry;
        std::lock_guard lock(registry->mutex);
        auto& slot = registry->threads[registry->next];
        registry->next = (registry->next + 1) % kDigestThreads;
        auto thread = slot.lock();
        if (!thread) {
            thread = std::make_shared<DigestThread>();
            slot = thread;
        }
        return thread;
    }

    DigestThread() : thread_([this] { Run(); }) {}
    // Reads what is queued, then ends.
    ~DigestThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Hand(std::shared_ptr<Feed> feed, const uint8_t* data, size_t size) {
        {
            std::lock_guard lock(feed->mutex);
            ++feed->pending;
        }
        {
            std::lock_guard lock(mutex_);
            queue_.emplace_back(std::move(feed), data, size);
        }
        wake_.notify_one();
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            auto [feed, data, size] = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Read(*feed, data, size);
            lock.lock();
        }
    }

    static void Read(Feed& feed, const uint8_t* data, size_t size) {
        bool failed = false;
        try {
            feed.digest.Update(data, size);
        } catch (const CryptoError&) {
            failed = true;
        }
        {
            std::lock_guard lock(feed.mutex);
            feed.failed = feed.failed || failed;
            --feed.pending;
        }
        feed.read.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::tuple<std::shared_ptr<Feed>, const uint8_t*, size_t>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

void StreamingSha256::Feed::Add(const std::shared_ptr<Feed>& self, const uint8_t* data,
                                size_t size) {
    if (spanSize > 0 && data != spanStart + spanSize)
        HandSpan(self);
    if (spanSize == 0)
        spanStart = data;
    spanSize += size;
    if (spanSize >= kBlockBytes)
        HandSpan(self);
}

void StreamingSha256::Feed::HandSpan(const std::shared_ptr<Feed>& self) {
    if (spanSize == 0)
        return;
    if (!thread)
        thread = DigestThread::Shared();
    thread->Hand(self, spanStart, spanSize);
    spanSize = 0;
}

StreamingSha256::StreamingSha256() : feed_(std::make_shared<Feed>()) {}

StreamingSha256::Feeder StreamingSha256::MakeFeeder() {
    // The guard's end, with the feeder's, waits for the reads of the pieces.
    struct Guard {
        std::shared_ptr<Feed> feed;
        ~Guard() { feed->WaitRead(); }
    };
    auto guard = std::make_shared<Guard>(Guard{feed_});
    return [guard](const uint8_t* data, size_t size) {
        const auto& feed = guard->feed;
        // A body smaller than a block is digested here when it ends: a digest thread's
        // wake-up would cost more than the digest.
        if (size == 0) {
            if (feed->thread) {
                feed->HandSpan(feed);
            } else if (feed->spanSize > 0) {
                feed->digest.Update(feed->spanStart, feed->spanSize);
                feed->spanSize = 0;
            }
        } else {
            feed->Add(feed, data, size);
        }
    };
}

std::string StreamingSha256::HexDigest() {
    feed_->WaitRead();
    {
        std::lock_guard lock(feed_->mutex);
        if (feed_->failed)
            throw CryptoError("the SHA-256 digest failed");
    }
    if (feed_->spanSize > 0)
        feed_->digest.Update(feed_->spanStart, feed_->spanSize);
    feed_->spanSize = 0;
    return feed_->digest.HexDigest();
}

std::shared_ptr<const void> StreamingSha256::HoldThreads() {
    auto held = std::make_shared<std::vector<std::shared_ptr<DigestThread>>>();
    for (size_t i = 0; i < kDigestThreads; ++i)
        held->push_back(DigestThread::Shared());
    return held;
}

}  // namespace velmor
