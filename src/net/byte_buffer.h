#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/byte_reader.h"
#include "net/byte_stream.h"
#include "net/byte_writer.h"

namespace velmor {

// A binary write buffer or read buffer, chosen at construction. Integers are
// little-endian; floating-point values are big-endian. Using an operation of
// the other mode, or any operation after Close, throws std::logic_error; a
// read past the end throws std::out_of_range.
class ByteBuffer {
  public:
    // Write mode: an empty stream and a writer.
    ByteBuffer();
    // Read mode over data; write mode when data is absent.
    explicit ByteBuffer(std::optional<Bytes> data);
    ByteBuffer(ByteBuffer&&) = default;
    ByteBuffer& operator=(ByteBuffer&&) = default;

    void WriteByte(uint8_t v);
    void WriteShort(uint16_t v);
    void WriteInt(int32_t v);
    void WriteLong(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // A uint16 byte count, then the UTF-8 bytes; longer than 65535 bytes throws.
    void WriteString(std::string_view v);
    // The bytes as they are, no count.
    void WriteBytes(ByteSpan v);
    // The same; into an empty buffer the bytes are taken over, not copied.
    void WriteBytes(Bytes&& v);

    uint8_t ReadByte();
    uint16_t ReadShort();
    int32_t ReadInt();
    uint32_t ReadUnit32();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    // An int16 byte count, then that many bytes as UTF-8 (invalid sequences become U+FFFD).
    std::string ReadString();
    // An int32 count, then that many bytes.
    Bytes ReadBytes();
    Bytes ReadBytes(size_t len);

    // The whole content written so far.
    Bytes ToBytes();
    // The same, moved out: the buffer is left empty.
    Bytes TakeBytes();
    void Flush();
    void Close();

  private:
    ByteWriter& Writer(const char* operation);
    ByteReader& Reader(const char* operation);

    std::unique_ptr<ByteStream> stream;
    std::unique_ptr<ByteWriter> writer;
    std::unique_ptr<ByteReader> reader;
};

}  // namespace velmor
