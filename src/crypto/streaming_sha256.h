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
// smaller than a block never reaches the digest thread. One digest thread serves every
// digest alive; it starts with the first block handed over and is joined when the last
// digest that handed it one is gone.
class StreamingSha256 {
  public:
    static constexpr size_t kBlockBytes = size_t{256} << 10;

    StreamingSha256();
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
