#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "net/binary_reader_with_edian.h"
#include "net/byte_stream.h"
#include "net/bytes.h"

namespace velmor {

// Cuts a received byte stream into frames: a 4-byte big-endian length, then that many
// bytes. Not thread-safe; the socket's receive lock guards it.
class FrameReassembler {
  public:
    // Appends the bytes and moves the stream's position past every whole frame at its
    // front, so the bytes before the position are whole frames (each with its prefix) and
    // those after it the start of the next. A frame longer than `limit` stops the cutting
    // in front of its prefix; its stated length is returned.
    std::optional<uint32_t> Append(ByteSpan bytes, uint32_t limit);

    ByteStream& stream() { return stream_; }
    const ByteStream& stream() const { return stream_; }
    size_t BufferedLength() const { return stream_.Length(); }
    void Release() { stream_.Release(); }

  private:
    size_t RemainingBytes() const { return stream_.Length() - stream_.Position(); }

    ByteStream stream_;
    BinaryReaderWithEdian reader_{stream_};
};

}  // namespace velmor
