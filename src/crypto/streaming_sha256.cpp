#include "crypto/streaming_sha256.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "crypto/crypto_errors.h"
#include "crypto/sha256.h"

namespace velmor {

// Shared by a digest and the digest thread; the lock guards `pending` and `failed`, and
// orders the thread's updates of `digest` before the owner's end of it.
struct StreamingSha256::State {
    Sha256 digest;
    std::mutex mutex;
    std::condition_variable done;
    size_t pending = 0;
    bool failed = false;
};

// A digest thread. Only digests hold one: the thread never does, so it is never joined
// from itself.
class StreamingSha256::DigestThread {
  public:
    // The next of the digest threads in turn, started when it is not running. The
    // registry is never destroyed, so a transfer that hands over a block while the
    // process ends finds it.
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
    // Digests what is queued, then ends.
    ~DigestThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Hand(std::shared_ptr<State> state, std::vector<uint8_t> block) {
        {
            std::lock_guard lock(state->mutex);
            ++state->pending;
        }
        {
            std::lock_guard lock(mutex_);
            queue_.emplace_back(std::move(state), std::move(block));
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
            auto [state, block] = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Digest(*state, block);
            lock.lock();
        }
    }

    static void Digest(State& state, const std::vector<uint8_t>& block) {
        bool failed = false;
        try {
            state.digest.Update(block.data(), block.size());
        } catch (const CryptoError&) {
            failed = true;
        }
        {
            std::lock_guard lock(state.mutex);
            state.failed = state.failed || failed;
            --state.pending;
        }
        state.done.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::shared_ptr<State>, std::vector<uint8_t>>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

StreamingSha256::StreamingSha256() : state_(std::make_shared<State>()) {}

std::shared_ptr<const void> StreamingSha256::HoldThreads() {
    auto held = std::make_shared<std::vector<std::shared_ptr<DigestThread>>>();
    for (size_t i = 0; i < kDigestThreads; ++i)
        held->push_back(DigestThread::Shared());
    return held;
}

void StreamingSha256::Update(const uint8_t* data, size_t size) {
    while (size > 0) {
        // A body that fills a block will likely fill more; a small one keeps a small buffer.
        if (thread_ && block_.capacity() == 0)
            block_.reserve(kBlockBytes);
        size_t taken = std::min(size, kBlockBytes - block_.size());
        block_.insert(block_.end(), data, data + taken);
        data += taken;
        size -= taken;
        if (block_.size() == kBlockBytes) {
            if (!thread_)
                thread_ = DigestThread::Shared();
            thread_->Hand(state_, std::exchange(block_, {}));
        }
    }
}

std::string StreamingSha256::HexDigest() {
    std::unique_lock lock(state_->mutex);
    state_->done.wait(lock, [&] { return state_->pending == 0; });
    if (state_->failed)
        throw CryptoError("the SHA-256 digest failed");
    lock.unlock();
    state_->digest.Update(block_.data(), block_.size());
    block_.clear();
    return state_->digest.HexDigest();
}

}  // namespace velmor
