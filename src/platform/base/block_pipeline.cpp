#include "platform/base/block_pipeline.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velmor {

// One stream. The arriving side alone touches the block being filled and `thread`; the
// lock guards the counts and `failed`, and orders the consumers' work on the pipeline
// thread before the arriving side's end and the owner's Finish.
struct BlockPipeline::Feed {
    using Block = std::vector<uint8_t>;

    Consumer first;
    Consumer then;
    std::mutex mutex;
    std::condition_variable read;
    size_t pending = 0;    // blocks handed over that a consumer has still to take
    size_t unwritten = 0;  // of those, the ones the first consumer has still to take
    bool failed = false;

    std::shared_ptr<Block> block;
    std::shared_ptr<PipelineThread> thread;
    // The second stage's, another one, so that one stream's two stages run side by side.
    std::shared_ptr<PipelineThread> secondThread;

    void Add(const std::shared_ptr<Feed>& self, const uint8_t* data, size_t size);
    void HandBlock(const std::shared_ptr<Feed>& self);
    void End(const std::shared_ptr<Feed>& self);
    // The one block of a stream that fits in it, at its end.
    void TakeOnArrivingSide(const std::shared_ptr<Feed>& self);
    // Gives the bytes to a consumer unless one refused before; false when it refuses now.
    bool Take(const Consumer& consumer, const uint8_t* data, size_t size);
    void MarkFailed() {
        std::lock_guard lock(mutex);
        failed = true;
    }
    bool Failed() {
        std::lock_guard lock(mutex);
        return failed;
    }
    void ThrowIfFailed() {
        if (Failed())
            throw BlockPipelineError("the stream's consumer refused a block");
    }
    // Until fewer than `limit` blocks wait to be read.
    void WaitRead(size_t limit = 1) {
        std::unique_lock lock(mutex);
        read.wait(lock, [&] { return pending < limit; });
    }
    void WaitWritten() {
        std::unique_lock lock(mutex);
        read.wait(lock, [&] { return unwritten == 0; });
    }
    // Counts down what the pipeline thread did with a block.
    void Done(bool wasUnwritten, bool taken) {
        {
            std::lock_guard lock(mutex);
            failed = failed || !taken;
            unwritten -= wasUnwritten ? 1 : 0;
            --pending;
        }
        read.notify_all();
    }
};

// A pipeline thread. Only streams hold one, never the thread itself, so it is never joined
// from itself.
class BlockPipeline::PipelineThread {
  public:
    // The next of the pipeline threads in turn, started when it is not running. The
    // registry is never destroyed, so a transfer that ends while the process does finds it.
    static std::shared_ptr<PipelineThread> Shared() {
        struct Registry {
            std::mutex mutex;
            std::array<std::weak_ptr<PipelineThread>, kThreads> threads;
            size_t next = 0;
        };
        static auto* registry = new Registry;
        std::lock_guard lock(registry->mutex);
        auto& slot = registry->threads[registry->next];
        registry->next = (registry->next + 1) % kThreads;
        auto thread = slot.lock();
        if (!thread) {
            thread = std::make_shared<PipelineThread>();
            slot = thread;
        }
        return thread;
    }

    PipelineThread() : thread_([this] { Run(); }) {}
    // Reads what is queued, then ends.
    ~PipelineThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // A block for both consumers, or, `written`, for the second only.
    void Hand(std::shared_ptr<Feed> feed, std::shared_ptr<const Feed::Block> block, bool written) {
        {
            std::lock_guard lock(feed->mutex);
            ++feed->pending;
            feed->unwritten += written ? 0 : 1;
        }
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(Job{std::move(feed), std::move(block), written});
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
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Read(job);
            lock.lock();
        }
    }

    struct Job {
        std::shared_ptr<Feed> feed;
        std::shared_ptr<const Feed::Block> block;
        bool written;
    };

    // The first stage is counted as soon as it is over: the end of the stream waits for it,
    // not for the second, which goes on on the stream's second thread (handed over before
    // the first is counted, so the block is never uncounted).
    static void Read(const Job& job) {
        Feed& feed = *job.feed;
        const uint8_t* data = job.block->data();
        size_t size = job.block->size();
        if (job.written) {
            feed.Done(false, feed.Take(feed.then, data, size));
            return;
        }
        bool taken = feed.Take(feed.first, data, size);
        if (taken && feed.then)
            feed.secondThread->Hand(job.feed, job.block, true);
        feed.Done(true, taken);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

bool BlockPipeline::Feed::Take(const Consumer& consumer, const uint8_t* data, size_t size) {
    return !Failed() && consumer(data, size);
}

void BlockPipeline::Feed::Add(const std::shared_ptr<Feed>& self, const uint8_t* data, size_t size) {
    ThrowIfFailed();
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

void BlockPipeline::Feed::HandBlock(const std::shared_ptr<Feed>& self) {
    if (!thread) {
        thread = PipelineThread::Shared();
        if (then)
            secondThread = PipelineThread::Shared();
    }
    WaitRead(kBlocksInFlight);
    thread->Hand(self, std::move(block), false);
    block = nullptr;
}

void BlockPipeline::Feed::End(const std::shared_ptr<Feed>& self) {
    if (block && !block->empty()) {
        if (thread)
            HandBlock(self);
        else
            TakeOnArrivingSide(self);
    }
    block = nullptr;
    WaitWritten();
    ThrowIfFailed();
}

void BlockPipeline::Feed::TakeOnArrivingSide(const std::shared_ptr<Feed>& self) {
    if (!Take(first, block->data(), block->size())) {
        MarkFailed();
        return;
    }
    if (!then)
        return;
    if (block->size() <= kInlineBytes) {
        if (!Take(then, block->data(), block->size()))
            MarkFailed();
        return;
    }
    PipelineThread::Shared()->Hand(self, std::move(block), true);
}

BlockPipeline::BlockPipeline(Consumer first, Consumer then) : feed_(std::make_shared<Feed>()) {
    feed_->first = std::move(first);
    feed_->then = std::move(then);
}

BlockPipeline::Feeder BlockPipeline::MakeFeeder() {
    return [feed = feed_](const uint8_t* data, size_t size) {
        if (size == 0)
            feed->End(feed);
        else
            feed->Add(feed, data, size);
    };
}

bool BlockPipeline::Finish() {
    feed_->WaitRead();
    if (feed_->block) {
        auto& left = *feed_->block;
        if (!feed_->Take(feed_->first, left.data(), left.size()) ||
            (feed_->then && !feed_->Take(feed_->then, left.data(), left.size())))
            feed_->MarkFailed();
        feed_->block = nullptr;
    }
    return !feed_->Failed();
}

std::shared_ptr<const void> BlockPipeline::HoldThreads() {
    auto held = std::make_shared<std::vector<std::shared_ptr<PipelineThread>>>();
    for (size_t i = 0; i < kThreads; ++i)
        held->push_back(PipelineThread::Shared());
    return held;
}

}  // namespace velmor
