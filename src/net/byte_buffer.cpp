/*
 * Writes or reads typed values over one ByteStream that the buffer owns. The constructor creates
 * either a writer or a reader, and that choice is the mode. Each operation first goes through
 * Writer or Reader, which checks the mode and names the operation in the error, then moves the
 * shared stream position. Closing drops all three objects.
 */
#include "net/byte_buffer.h"

#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/base/utf8.h"

namespace velmor {

namespace {

// Sends the highest byte first: the bits of 1.0f, 0x3F800000, go out as 3F 80 00 00. T has to be
// unsigned for the shifts to work on plain bits.
template <class T>
void WriteBigEndian(ByteWriter& writer, T value) {
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * (sizeof(T) - 1 - i)));
    writer.WriteBytes(ByteSpan(bytes, sizeof(T)));
}

template <class T>
T ReadBigEndian(ByteReader& reader) {
    // Throws before anything is consumed when fewer than sizeof(T) bytes remain.
    Bytes bytes = reader.ReadBytes(sizeof(T));
    T value = 0;
    for (uint8_t b : bytes)
        value = static_cast<T>(value << 8 | b);
    return value;
}

}  // namespace

// The writer points at the heap-allocated stream, not at a member of this object, so moving the
// buffer leaves that pointer valid.
ByteBuffer::ByteBuffer() : stream(std::make_unique<ByteStream>()) {
    writer = std::make_unique<ByteWriter>(*stream);
}

ByteBuffer::ByteBuffer(std::optional<Bytes> data) {
    // An absent value differs from an empty array: the empty array gives read mode with nothing to
    // read.
    if (!data) {
        stream = std::make_unique<ByteStream>();
        writer = std::make_unique<ByteWriter>(*stream);
        return;
    }
    stream = std::make_unique<ByteStream>(std::move(*data));
    reader = std::make_unique<ByteReader>(*stream);
}

ByteWriter& ByteBuffer::Writer(const char* operation) {
    // Checked before the mode, because a closed buffer has no writer either and would otherwise be
    // reported as being in read mode.
    if (!stream)
        throw std::logic_error(std::string("ByteBuffer.") + operation + ": the buffer is closed");
    if (!writer)
        throw std::logic_error(std::string("ByteBuffer.") + operation +
                               ": the buffer is in read mode");
    return *writer;
}

ByteReader& ByteBuffer::Reader(const char* operation) {
    if (!stream)
        throw std::logic_error(std::string("ByteBuffer.") + operation + ": the buffer is closed");
    if (!reader)
        throw std::logic_error(std::string("ByteBuffer.") + operation +
                               ": the buffer is in write mode");
    return *reader;
}

void ByteBuffer::WriteByte(uint8_t v) {
    Writer("WriteByte").WriteByte(v);
}
void ByteBuffer::WriteShort(uint16_t v) {
    Writer("WriteShort").WriteUInt16(v);
}
void ByteBuffer::WriteInt(int32_t v) {
    Writer("WriteInt").WriteInt32(v);
}
void ByteBuffer::WriteLong(int64_t v) {
    Writer("WriteLong").WriteInt64(v);
}
void ByteBuffer::WriteFloat(float v) {
    WriteBigEndian(Writer("WriteFloat"), std::bit_cast<uint32_t>(v));
}
void ByteBuffer::WriteDouble(double v) {
    WriteBigEndian(Writer("WriteDouble"), std::bit_cast<uint64_t>(v));
}

void ByteBuffer::WriteString(std::string_view v) {
    ByteWriter& w = Writer("WriteString");
    // Tested before the count is written, so a refused string leaves the buffer unchanged.
    if (v.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("ByteBuffer.WriteString: " + std::to_string(v.size()) +
                                " bytes do not fit a 16-bit count");
    w.WriteUInt16(static_cast<uint16_t>(v.size()));
    w.WriteBytes(ByteSpan(reinterpret_cast<const uint8_t*>(v.data()), v.size()));
}

void ByteBuffer::WriteBytes(ByteSpan v) {
    Writer("WriteBytes").WriteBytes(v);
}
void ByteBuffer::WriteBytes(Bytes&& v) {
    // Called just for its mode check. The writer keeps no position of its own, so writing to the
    // stream directly stays in step with it.
    Writer("WriteBytes");
    stream->Write(std::move(v));
}

uint8_t ByteBuffer::ReadByte() {
    return Reader("ReadByte").ReadByte();
}
uint16_t ByteBuffer::ReadShort() {
    return Reader("ReadShort").ReadUInt16();
}
int32_t ByteBuffer::ReadInt() {
    return Reader("ReadInt").ReadInt32();
}
uint32_t ByteBuffer::ReadUnit32() {
    return Reader("ReadUnit32").ReadUInt32();
}
int64_t ByteBuffer::ReadLong() {
    return Reader("ReadLong").ReadInt64();
}
float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(ReadBigEndian<uint32_t>(Reader("ReadFloat")));
}
double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ReadBigEndian<uint64_t>(Reader("ReadDouble")));
}

std::string ByteBuffer::ReadString() {
    ByteReader& r = Reader("ReadString");
    int16_t count = r.ReadInt16();
    // Must come before the cast to size_t, which would turn -1 into a huge length. The count is
    // already consumed when this throws.
    if (count < 0)
        throw std::out_of_range("ByteBuffer.ReadString: negative length " + std::to_string(count));
    return utf8::DecodeLossy(r.ReadBytes(static_cast<size_t>(count)));
}

Bytes ByteBuffer::ReadBytes() {
    ByteReader& r = Reader("ReadBytes");
    int32_t count = r.ReadInt32();
    if (count < 0)
        throw std::out_of_range("ByteBuffer.ReadBytes: negative length " + std::to_string(count));
    return r.ReadBytes(static_cast<size_t>(count));
}

Bytes ByteBuffer::ReadBytes(size_t len) {
    return Reader("ReadBytes").ReadBytes(len);
}

// Copies the content, so writing can go on afterwards and a later call returns the earlier bytes
// as well.
Bytes ByteBuffer::ToBytes() {
    Writer("ToBytes").Flush();
    return stream->ToArray();
}

// The buffer stays in write mode with its position at 0, ready to be filled again.
Bytes ByteBuffer::TakeBytes() {
    Writer("TakeBytes").Flush();
    return stream->TakeContent();
}

void ByteBuffer::Flush() {
    Writer("Flush").Flush();
}

void ByteBuffer::Close() {
    // The writer and reader point into the stream, so they go first. Closing twice does nothing
    // more.
    writer.reset();
    reader.reset();
    stream.reset();
}

}  // namespace velmor
