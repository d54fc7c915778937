#pragma once

#include <cstddef>
#include <cstdint>

#include "net/byte_stream.h"

namespace velmor {

// Little-endian reads from a byte stream it does not own. A read that needs
// more bytes than remain throws and leaves the position where it was.
class ByteReader {
  public:
    explicit ByteReader(ByteStream& stream) : stream_(&stream) {}

    uint8_t ReadByte();
    uint16_t ReadUInt16();
    int16_t ReadInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    Bytes ReadBytes(size_t count);
    ByteStream& BaseStream() const { return *stream_; }

  protected:
    // Takes exactly count bytes from the stream or throws.
    void ReadExactly(uint8_t* out, size_t count) {
        if (stream_->Remaining().size() < count)
            ThrowEndOfStream(count);
        stream_->Read(out, count);
    }

  private:
    [[noreturn]] void ThrowEndOfStream(size_t count) const;

    template <class T>
    T ReadLittleEndian();

    ByteStream* stream_;
};

}  // namespace velmor
