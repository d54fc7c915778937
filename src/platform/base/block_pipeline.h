#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace velmor {

struct BlockPipelineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A stream that arrives in pieces on one thread (a transfer's), handed in order to two
// consumers that run on a pipeline thread while the stream arrives: a download's body is
// written to its file (the first), then digested (the second), there, so the transfer
// thread only copies each piece once, into a block (writing the files on the transfer thread
// made it the bottleneck of large downloads). The first consumer has had every block when
// the end of the stream returns (the file is whole when the transfer closes it); the second
// only when Finish returns, so the transfer does not wait for a digest. The pieces need to
// stay valid only during the call; each full block of kBlockBytes goes to a pipeline thread,
// and the rest when the stream ends. At most kBlocksInFlight blocks of one stream wait for
// their thread: beyond that the arriving side waits, so a consumer that falls behind (a slow
// disk) holds the transfer back rather than filling memory. A stream that fits in one block
// is written on the arriving side when it ends (the end would wait for the thread as long
// as the writing takes), and only its second stage goes to a thread, when it is larger than
// kInlineBytes. Streams take the pipeline threads in turn, so the files downloaded at once
// are consumed side by side, each stage of a stream by one thread in order (two threads a
// stream, so that one large file's digest does not wait for its writing); a thread starts
// with the first block handed to it and is joined once nothing holds it.
class BlockPipeline {
  public:
    // Large enough that a 200 MiB body is 800 hand-overs, not 3,200.
    static constexpr size_t kBlockBytes = size_t{256} << 10;
    static constexpr size_t kBlocksInFlight = 16;
    // A second stage this small costs less than a pipeline thread's wake-up.
    static constexpr size_t kInlineBytes = size_t{4} << 10;
    // As many as the downloader fetches files at once.
    static constexpr size_t kThreads = 4;

    // Takes one block; false when it cannot (a full disk): it is then given nothing more.
    using Consumer = std::function<bool(const uint8_t* data, size_t size)>;
    using Feeder = std::function<void(const uint8_t* data, size_t size)>;

    // `then`, if any, gets each block after `first` took it.
    explicit BlockPipeline(Consumer first, Consumer then = {});

    // What the arriving side calls with each piece, and with a size of 0 when the stream
    // ends; the end returns once the first consumer has had every block. It waits while
    // kBlocksInFlight blocks wait, and throws BlockPipelineError once a consumer refused a
    // block (at the next piece, or at the end).
    Feeder MakeFeeder();
    // Once the pieces are over (their last call happens-before this one): waits for the
    // pipeline thread, gives the consumers what the feeder was not told had ended, and says
    // whether they took everything.
    bool Finish();

    // Keeps the pipeline threads running while it is held, so that a download of many files
    // does not start and join threads for every one (the downloader holds it for its life).
    static std::shared_ptr<const void> HoldThreads();

    struct Feed;
    class PipelineThread;

  private:
    std::shared_ptr<Feed> feed_;
};

}  // namespace velmor
