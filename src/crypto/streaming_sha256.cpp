#include "crypto/streaming_sha256.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "crypto/crypto_errors.h"
#include "crypto/sha256.h"

namespace velmor {

// One digest. The arriving side alone touches the block being filled and `thread`; the
// lock guards `pending` and `failed`, and orders the digest threads' updates of `digest`
// (and the sink's work) before the owner's end of it.
struct StreamingSha256::Feed {
    using Block = std::vector<uint8_t>;

    Sha256 digest;
    Sink sink;
    std::mutex mutex;
    std::condition_variable read;
    size_t pending = 0;
    bool failed = false;

    std::shared_ptr<Block> block;
    std::shared_ptr<DigestThread> thread;

    void Add(const std::shared_ptr<Feed>& self, const uint8_t* data, size_t size);
    void HandBlock(const std::shared_ptr<Feed>& self);
    void End(const std::shared_ptr<Feed>& self);
    // Gives the bytes to the sink, if any, and then to the digest; false when either failed.
    bool Take(const uint8_t* data, size_t size);
    // Until fewer than `limit` blocks wait to be read.
    void WaitRead(size_t limit = 1) {
        std::unique_lock lock(mutex);
        read.wait(lock, [&] { return pending < limit; });
    }
    bool Failed() {
        std::lock_guard lock(mutex);
        return failed;
    }
    void ThrowIfSinkFailed() {
        if (sink && Failed())
            throw CryptoError("the body could not be taken");
    }
};

bool StreamingSha256::Feed::Take(const uint8_t* data, size_t size) {
    if (sink && !sink(data, size))
        return false;
    try {
        digest.Update(data, size);
    } catch (const CryptoError&) {
        return false;
    }
    return true;
}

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

    void Hand(std::shared_ptr<Feed> feed, std::shared_ptr<const Feed::Block> block) {
        {
            std::lock_guard lock(feed->mutex);
            ++feed->pending;
        }
        {
            std::lock_guard lock(mutex_);
            queue_.emplace_back(std::move(feed), std::move(block));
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
            auto [feed, block] = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Read(*feed, *block);
            lock.lock();
        }
    }

    static void Read(Feed& feed, const Feed::Block& block) {
        bool failed = feed.Failed() || !feed.Take(block.data(), block.size());
        {
            std::lock_guard lock(feed.mutex);
            feed.failed = feed.failed || failed;
            --feed.pending;
        }
        feed.read.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::shared_ptr<Feed>, std::shared_ptr<const Feed::Block>>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

void StreamingSha256::Feed::Add(const std::shared_ptr<Feed>& self, const uint8_t* data,
                                size_t size) {
    ThrowIfSinkFailed();
    while (size > 0) {
        if (!block) {
            block = std::make_shared<Block>();
            block->reserve(kBlockBytes);
        }
        size_t taken = std::min(size, kBlockBytes - block->size());
        block->insert(block->end(), data, data + taken);
        data += taken;
        size -= taken;
        if (block->size() == kBlockBytes)
            HandBlock(self);
    }
}

void StreamingSha256::Feed::HandBlock(const std::shared_ptr<Feed>& self) {
    if (!thread)
        thread = DigestThread::Shared();
    WaitRead(kBlocksInFlight);
    thread->Hand(self, std::move(block));
    block = nullptr;
}

void StreamingSha256::Feed::End(const std::shared_ptr<Feed>& self) {
    if (block && !block->empty()) {
        if (thread || block->size() > kInlineBytes) {
            HandBlock(self);
        } else {
            bool taken = Take(block->data(), block->size());
            std::lock_guard lock(mutex);
            failed = failed || !taken;
        }
    }
    block = nullptr;
    if (!sink)
        return;
    WaitRead();
    ThrowIfSinkFailed();
}

StreamingSha256::StreamingSha256() : feed_(std::make_shared<Feed>()) {}

StreamingSha256::StreamingSha256(Sink sink) : StreamingSha256() {
    feed_->sink = std::move(sink);
}

StreamingSha256::Feeder StreamingSha256::MakeFeeder() {
    return [feed = feed_](const uint8_t* data, size_t size) {
        if (size == 0)
            feed->End(feed);
        else
            feed->Add(feed, data, size);
    };
}

std::string StreamingSha256::HexDigest() {
    feed_->WaitRead();
    {
        std::lock_guard lock(feed_->mutex);
        if (feed_->failed)
            throw CryptoError("the SHA-256 digest failed");
    }
    if (feed_->block) {
        bool taken = feed_->Take(feed_->block->data(), feed_->block->size());
        feed_->block = nullptr;
        if (!taken)
            throw CryptoError("the SHA-256 digest failed");
    }
    return feed_->digest.HexDigest();
}

std::shared_ptr<const void> StreamingSha256::HoldThreads() {
    auto held = std::make_shared<std::vector<std::shared_ptr<DigestThread>>>();
    for (size_t i = 0; i < kDigestThreads; ++i)
        held->push_back(DigestThread::Shared());
    return held;
}

}  // namespace velmor
