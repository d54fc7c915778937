#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

// The SHA-256 of bytes that arrive in pieces on one thread (a transfer's), digested on a
// thread of its own: Update copies the pieces into blocks and hands each full block to
// the digest thread, so the arriving side pays a copy, not the digest. HexDigest, called
// once the pieces are over (by the same thread, or one that the end of the pieces
// happens-before), waits for the blocks handed over and digests the rest itself; a body
// smaller than a block never reaches a digest thread. Digests take the digest threads in
// turn, so the files downloaded at once are digested side by side, each by one thread in
// order; a thread starts with the first block handed to it and is joined when the last
// digest that handed it one is gone.
class StreamingSha256 {
  public:
    static constexpr size_t kBlockBytes = size_t{256} << 10;
    // As many as the downloader fetches files at once.
    static constexpr size_t kDigestThreads = 4;

    StreamingSha256();
    // Keeps the digest threads running while it is held, so that a download of many files
    // does not start and join a thread for every one (the downloader holds it for its life).
    static std::shared_ptr<const void> HoldThreads();
    StreamingSha256(const StreamingSha256&) = delete;
    StreamingSha256& operator=(const StreamingSha256&) = delete;

    void Update(const uint8_t* data, size_t size);
    // 64 lower-case hexadecimal digits; throws CryptoError when the digest failed.
    std::string HexDigest();

    struct State;
    class DigestThread;

  private:
    std::shared_ptr<State> state_;
    std::shared_ptr<DigestThread> thread_;
    std::vector<uint8_t> block_;
};

}  // namespace velmor
