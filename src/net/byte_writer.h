#pragma once

#include <cstdint>

#include "net/byte_stream.h"

namespace velmor {

// Little-endian writes into a byte stream it does not own.
class ByteWriter {
  public:
    explicit ByteWriter(ByteStream& stream) : stream_(&stream) {}

    void WriteByte(uint8_t value) { stream_->Write(ByteSpan(&value, 1)); }
    void WriteUInt16(uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt32(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }
    void WriteInt64(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value), 8); }
    void WriteBytes(ByteSpan bytes) { stream_->Write(bytes); }
    // Writes go straight into the stream; nothing is held back.
    void Flush() {}

  private:
    void WriteLittleEndian(uint64_t value, int size) {
        uint8_t bytes[8];
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        stream_->Write(ByteSpan(bytes, size));
    }

    ByteStream* stream_;
};

}  // namespace velmor
