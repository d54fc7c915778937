#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmor {

// The SHA-256 of a body that arrives in pieces on one thread (a transfer's), digested on
// digest threads while it arrives. The pieces are copied into blocks of kBlockBytes as
// they come, so they need to stay valid only during the call (a body streamed to a file
// is never kept in memory); each full block goes to a digest thread, and the rest when the
// body ends. At most kBlocksInFlight blocks of one digest wait for their thread: beyond
// that the arriving side waits, so a digest that falls behind holds the transfer back
// rather than filling memory. A body of at most kInlineBytes is digested on the arriving
// side when it ends. Digests take the digest threads in turn, so the files downloaded at once
// are digested side by side, each by one thread in order; a thread starts with the first
// block handed to it and is joined once nothing holds it.
//
// With a sink, each block is given to the sink before it is digested, in order, on the
// thread that digests it (a download's file: its writes then leave the transfer thread, and
// the bytes are copied once either way). The end of the body then waits until the sink has
// had every block. Once the sink refuses a block, nothing more goes to it or to the digest,
// and the feeder raises CryptoError at its next call.
class StreamingSha256 {
  public:
    // Large enough that a 200 MiB body is 800 hand-overs, not 3,200.
    static constexpr size_t kBlockBytes = size_t{256} << 10;
    static constexpr size_t kBlocksInFlight = 16;
    // Digesting this much costs less than a digest thread's wake-up.
    static constexpr size_t kInlineBytes = size_t{64} << 10;
    // As many as the downloader fetches files at once.
    static constexpr size_t kDigestThreads = 4;

    using Feeder = std::function<void(const uint8_t* data, size_t size)>;
    // False when the block could not be taken.
    using Sink = std::function<bool(const uint8_t* data, size_t size)>;

    StreamingSha256();
    explicit StreamingSha256(Sink sink);

    // What the arriving side calls with each piece, and with a size of 0 when the body
    // ends. It may wait for the digest threads (kBlocksInFlight, and with a sink at the end).
    Feeder MakeFeeder();
    // 64 lower-case hexadecimal digits, once the pieces are over (their last call
    // happens-before this one); waits for the digest threads, and digests itself what the
    // feeder was not told had ended. Throws CryptoError when the digest failed.
    std::string HexDigest();

    // Keeps the digest threads running while it is held, so that a download of many files
    // does not start and join threads for every one (the downloader holds it for its life).
    static std::shared_ptr<const void> HoldThreads();

    struct Feed;
    class DigestThread;

  private:
    std::shared_ptr<Feed> feed_;
};

}  // namespace velmor
